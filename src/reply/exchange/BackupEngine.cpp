#include "reply/exchange/BackupEngine.h"

#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/timing/Async.h"
#include "reply/ReplyHost.h"
#include "reply/exchange/BackupArchive.h"
#include "reply/exchange/KXExcelTools.h"

#include <QDateTime>

namespace velmora {

BackupEngine &BackupEngine::share() {
    static BackupEngine *engine = [] {
        auto *made = new BackupEngine(UserLibrary::program());
        made->configRestoredHandler = [] {
            if (ReplyHost::isInstalled()) {
                ReplyHost::share().reloadConfig();
            }
        };
        return made;
    }();
    return *engine;
}

BackupEngine::BackupEngine(UserLibrary library, QObject *parent)
    : QObject(parent), m_library(std::move(library)) {}

BackupEngine::~BackupEngine() = default;

bool BackupEngine::run(std::function<ExchangeOutcome()> work, ExchangeCompletion completion) {
    if (m_running) {
        return false;
    }
    m_running = true;
    Q_EMIT runningChanged(true);
    auto outcome = std::make_shared<ExchangeOutcome>();
    Async::global([work = std::move(work), outcome] { *outcome = work(); }, this,
                  [this, outcome, completion = std::move(completion)] {
                      finish(*outcome, outcome->restoredDatabase, completion);
                  });
    return true;
}

void BackupEngine::start(std::function<ExchangeOutcome()> work, ExchangeCompletion completion) {
    if (!m_running) {
        run(std::move(work), std::move(completion));
    } else if (completion) {
        completion(ExchangeOutcome::note(kBusyKey, QStringLiteral("another exchange is running")));
    }
}

void BackupEngine::finish(const ExchangeOutcome &outcome, bool libraryChanged,
                          const ExchangeCompletion &completion) {
    m_running = false;
    Q_EMIT runningChanged(false);
    if (libraryChanged) {
        postNotificationWithName(kGroupsChangedName);
    }
    if (outcome.restoredConfig && configRestoredHandler) {
        configRestoredHandler();
    }
    if (completion) {
        completion(outcome);
    }
}

void BackupEngine::exportFilesToUrl(const QString &folder, BackupItems items, ExchangeCompletion completion) {
    // Texts and dates are made here, on the main thread; the worker only moves bytes.
    const QString name = BackupArchive::archiveName(items, QDateTime::currentDateTime());
    start([library = m_library, folder, name,
           items] { return BackupArchive::exportFilesToUrl(library, folder, name, items); },
          std::move(completion));
}

void BackupEngine::importFromUrl(const QString &file, BackupItems items, ExchangeCompletion completion) {
    start([library = m_library, file, items] { return BackupArchive::importFromUrl(library, file, items); },
          std::move(completion));
}

void BackupEngine::exportDataToExcel(const QString &folder, ExchangeCompletion completion) {
    start([store = m_library.store, folder,
           now = QDateTime::currentDateTime()] { return KXExcelTools::exportWorkbook(*store, folder, now); },
          std::move(completion));
}

void BackupEngine::exportExcelTemplateToDir(const QString &folder, ExchangeCompletion completion) {
    start([folder] { return KXExcelTools::exportTemplate(folder); }, std::move(completion));
}

void BackupEngine::importDataFromExcel(const QString &file, ExchangeCompletion completion) {
    start([store = m_library.store, file] { return KXExcelTools::importWorkbook(*store, file); },
          [this, completion = std::move(completion)](const ExchangeOutcome &outcome) {
              if (outcome.success) {
                  postNotificationWithName(kGroupsChangedName);
              }
              if (completion) {
                  completion(outcome);
              }
          });
}

} // namespace velmora
