#include "reply/exchange/CloudSync.h"

#include "foundation/date/DateExtensions.h"
#include "foundation/timing/Async.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/exchange/CloudCopy.h"

#include <QDateTime>
#include <QPointer>

namespace velmora {

namespace {

const QString kNoPermission = QStringLiteral("iCloud permissions are not turned on");
const QString kSyncing = QStringLiteral("iCloud syncing");
const QString kFailed = QStringLiteral("iCloud sync failed");

ExchangeOutcome silent(ExchangeOutcome outcome) {
    outcome.style = ExchangeOutcome::Style::Silent;
    return outcome;
}

} // namespace

CloudSync &CloudSync::share() {
    static CloudSync *sync = new CloudSync(BackupEngine::share(), &CloudContainer::fromServices);
    return *sync;
}

CloudSync::CloudSync(BackupEngine &engine, std::function<CloudContainer()> container, Clock &clock,
                     QObject *parent)
    : QObject(parent), m_engine(engine), m_container(std::move(container)), m_clock(clock) {
    addMetadataQueryNotifications();
}

void CloudSync::addMetadataQueryNotifications() {
    connect(&m_query, &CloudMetadataQuery::didFinishGathering, this, &CloudSync::gathered);
}

CloudSync::~CloudSync() {
    m_nextTick.cancel();
}

bool CloudSync::iCloudIsAvailable() const {
    return m_container().isAvailable();
}

QString CloudSync::iCloudDocumentsUrl() const {
    return m_container().documentsPath();
}

std::optional<QString> CloudSync::getiCloudBackupDate() const {
    return CloudCopy::backupDate(iCloudDocumentsUrl());
}

bool CloudSync::busy() const {
    return m_engine.isRunning() || m_purpose != Purpose::None;
}

void CloudSync::upload(ExchangeCompletion completion) {
    willSyncToiCloud(false, std::move(completion));
}

void CloudSync::iCloudBackup(ExchangeCompletion completion) {
    willSyncToiCloud(true, std::move(completion));
}

void CloudSync::willSyncToiCloud(bool automatic, ExchangeCompletion completion) {
    auto refuse = [&](ExchangeOutcome outcome) {
        if (completion) {
            completion(automatic ? silent(std::move(outcome)) : std::move(outcome));
        }
    };
    const QString documents = iCloudDocumentsUrl();
    if (documents.isEmpty()) {
        return refuse(ExchangeOutcome::failed(kNoPermission, QStringLiteral("no cloud folder")));
    }
    if (busy()) {
        return refuse(ExchangeOutcome::note(kSyncing, QStringLiteral("another exchange is running")));
    }
    m_purpose = Purpose::UploadCheck;
    m_automatic = automatic;
    m_completion = std::move(completion);
    m_documents = documents;
    m_query.start(documents);
}

void CloudSync::download(ExchangeCompletion completion) {
    const QString documents = iCloudDocumentsUrl();
    if (documents.isEmpty()) {
        if (completion) {
            completion(ExchangeOutcome::failed(kNoPermission, QStringLiteral("no cloud folder")));
        }
        return;
    }
    if (m_purpose == Purpose::Download && !m_engine.isRunning()) {
        // A new press starts over; the waiting one ends quietly.
        endDownload(silent(ExchangeOutcome::failed(kFailed, QStringLiteral("a new download began"))));
    }
    if (busy()) {
        if (completion) {
            completion(ExchangeOutcome::note(kSyncing, QStringLiteral("another exchange is running")));
        }
        return;
    }
    m_purpose = Purpose::Download;
    m_completion = std::move(completion);
    m_documents = documents;
    Q_EMIT downloadStarted();
    m_query.start(documents);
}

void CloudSync::gathered() {
    if (m_purpose == Purpose::UploadCheck) {
        uploadChecked();
    } else if (m_purpose == Purpose::Download) {
        m_polling = true;
        m_seconds = 0;
        m_nextTick = m_clock.callAfter(kPollIntervalMs, this, [this] { tick(); });
    }
}

void CloudSync::uploadChecked() {
    ExchangeCompletion completion = std::exchange(m_completion, {});
    const bool automatic = m_automatic;
    m_purpose = Purpose::None;
    // Kept by the engine's completion too: it holds what it needs by value.
    auto tell = [completion, automatic](ExchangeOutcome outcome) {
        if (completion) {
            completion(automatic ? silent(std::move(outcome)) : std::move(outcome));
        }
    };
    if (checkSystemiCloudFilesSyncStatus()) {
        return tell(
            ExchangeOutcome::failed(kSyncing, QStringLiteral("the sync client is still moving a file")));
    }
    startSyncToiCloud(tell);
}

bool CloudSync::checkSystemiCloudFilesSyncStatus() const {
    const QList<CloudItem> &items = m_query.results();
    return std::any_of(items.begin(), items.end(),
                       [](const CloudItem &item) { return item.isUploading || item.isDownloading; });
}

void CloudSync::startSyncToiCloud(const ExchangeCompletion &tell) {
    const QString date =
        kit::stringValueWithFormat(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QPointer<CloudSync> self(this);
    const bool started = m_engine.run([library = m_engine.library(), documents = m_documents,
                                       date] { return CloudCopy::upload(library, documents, date); },
                                      [self, tell](const ExchangeOutcome &outcome) {
                                          if (self && outcome.backupDate) {
                                              Q_EMIT self->backupDateChanged(*outcome.backupDate);
                                          }
                                          tell(outcome);
                                      });
    if (!started) {
        tell(ExchangeOutcome::note(kSyncing, QStringLiteral("another exchange is running")));
    }
}

void CloudSync::tick() {
    if (!m_polling) {
        return;
    }
    if (m_seconds > kPollLimitSeconds) {
        return endDownload(
            ExchangeOutcome::failed(kFailed, QStringLiteral("the sync client did not finish in time")));
    }
    m_nextTick = m_clock.callAfter(kPollIntervalMs, this, [this] { tick(); });
    if (m_checking) {
        return; // the folder is slow to answer; this tick waits with it
    }
    m_seconds += 2;
    m_checking = true;
    const quint64 generation = m_generation;
    // The folder is read on the worker pool: a cloud folder may sit on a slow or vanishing mount.
    auto check = std::make_shared<Check>();
    Async::global([container = m_container(), documents = m_documents,
                   check] { *check = downloadiCloudFiles(container, documents); },
                  this,
                  [this, check, generation] {
                      if (generation == m_generation) {
                          m_checking = false;
                          checked(*check);
                      }
                  });
}

CloudSync::Check CloudSync::downloadiCloudFiles(const CloudContainer &container, const QString &documents) {
    Check check;
    check.available = container.isAvailable();
    check.current = true;
    for (const CloudItem &item : CloudItems::list(documents)) {
        const std::optional<CloudDownloadingStatus> status = CloudItems::downloadingStatus(item.path);
        if (!status || *status != CloudDownloadingStatus::Current) {
            check.current = false;
        }
        if (status == CloudDownloadingStatus::NotDownloaded) {
            CloudItems::startDownloading(item.path);
        }
    }
    return check;
}

void CloudSync::checked(const Check &check) {
    if (!m_polling) {
        return;
    }
    Q_EMIT pollChecked(m_seconds);
    // A folder that went away lists nothing, which would pass for everything being current.
    if (!check.available) {
        return endDownload(
            ExchangeOutcome::failed(kNoPermission, QStringLiteral("the cloud folder went away")));
    }
    if (check.current) {
        m_nextTick.cancel();
        m_polling = false;
        syncFromiCloud();
    }
}

void CloudSync::syncFromiCloud() {
    const QString documents = iCloudDocumentsUrl();
    if (documents.isEmpty()) {
        return endDownload(ExchangeOutcome::failed(kFailed, QStringLiteral("the cloud folder went away")));
    }
    QPointer<CloudSync> self(this);
    const bool started = m_engine.run(
        [library = m_engine.library(), documents] { return CloudCopy::restore(library, documents); },
        [self](const ExchangeOutcome &outcome) {
            if (self) {
                self->endDownload(outcome);
            }
        });
    if (!started) {
        endDownload(ExchangeOutcome::failed(kFailed, QStringLiteral("another exchange is running")));
    }
}

void CloudSync::endDownload(const ExchangeOutcome &outcome) {
    m_nextTick.cancel();
    ++m_generation;
    m_polling = false;
    m_checking = false;
    m_seconds = 0;
    m_purpose = Purpose::None;
    m_query.stop();
    if (ExchangeCompletion completion = std::exchange(m_completion, {})) {
        completion(outcome);
    }
}

} // namespace velmora
