#pragma once

#include "foundation/timing/Clock.h"
#include "platform/cloud/CloudContainer.h"
#include "platform/cloud/CloudMetadataQuery.h"
#include "reply/exchange/ExchangeOutcome.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

class BackupEngine;

/// The cloud copy's upload, download and automatic backup, for the Backup page and the application
/// controller's 600 s timer. Calls and completions are on the main thread; every call ends with exactly one
/// completion, whose style says how to show it (an automatic backup's is always Silent). The file work runs
/// through the BackupEngine, so it never overlaps another exchange.
///
/// Upload: the container's items are gathered; when the sync client still moves one of them, nothing is
/// written ("iCloud syncing"); otherwise the copy is written (CloudCopy::upload) and backupDateChanged
/// tells the labels. Download: after gathering, a poll checks every 2 s whether every item is here and
/// current, for as long as it has waited at most 600 s (it gives up at the tick after, 604 s after it
/// began: "iCloud sync failed"), and then restores both parts (CloudCopy::restore).
class CloudSync : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kPollIntervalMs = 2000;
    /// The poll checks while it has waited this long or less.
    static constexpr qint64 kPollLimitSeconds = 600;

    /// The program's copy: the engine's library, the cloud folder of services.conf, the system clock.
    static CloudSync &share();
    /// `container` is asked anew at every use (the user may choose another folder meanwhile).
    CloudSync(BackupEngine &engine, std::function<CloudContainer()> container, Clock &clock = Clock::system(),
              QObject *parent = nullptr);
    ~CloudSync() override;

    /// Signed in: a cloud folder is chosen and exists.
    [[nodiscard]] bool iCloudIsAvailable() const;
    /// The container's Documents folder, made when missing; empty when not available.
    [[nodiscard]] QString iCloudDocumentsUrl() const;
    /// The text of the copy's "backup_date"; absent without a copy.
    [[nodiscard]] std::optional<QString> getiCloudBackupDate() const;

    /// The upload button: "iCloud permissions are not turned on" without a folder, "iCloud syncing" (a
    /// note) while another exchange or cloud operation runs, else the upload.
    void upload(ExchangeCompletion completion);
    /// The download button: like upload, then the poll and the restore. "No backup" when the copy has no
    /// date.
    void download(ExchangeCompletion completion);
    /// The automatic backup: an upload that shows nothing, skipped (its completion Silent and unsuccessful)
    /// without a folder, while a download waits and while any other exchange runs, so a manual one is left
    /// alone.
    void iCloudBackup(ExchangeCompletion completion = {});

    /// A download is waiting for the sync client.
    [[nodiscard]] bool isPolling() const { return m_polling; }
    /// Seconds the poll has waited so far (0, 2, 4 ...).
    [[nodiscard]] qint64 iCloudUpdateSecond() const { return m_seconds; }

Q_SIGNALS:
    /// An upload wrote "backup_date" with this text (also an automatic one).
    void backupDateChanged(const QString &date);
    /// A download began gathering: the page shows its "iCloud syncing" spinner.
    void downloadStarted();
    /// The poll looked at the folder once more; `seconds` is iCloudUpdateSecond() after that tick.
    void pollChecked(qint64 seconds);

private:
    enum class Purpose { None, UploadCheck, Download };
    struct Check {
        bool available = false;
        bool current = false;
    };

    /// Listens for the container's items being gathered; once, when made.
    void addMetadataQueryNotifications();
    /// An upload's first step: gathers the container's items, unless there is no folder or it is busy.
    void willSyncToiCloud(bool automatic, ExchangeCompletion completion);
    void gathered();
    void uploadChecked();
    /// True while the sync client still moves one of the gathered items.
    [[nodiscard]] bool checkSystemiCloudFilesSyncStatus() const;
    /// Writes the copy on the engine's worker; `tell` hears how it ended.
    void startSyncToiCloud(const ExchangeCompletion &tell);
    void tick();
    /// Whether every item of the folder is here and current, asking for those not here (run off the main
    /// thread: the folder may be slow).
    [[nodiscard]] static Check downloadiCloudFiles(const CloudContainer &container, const QString &documents);
    void checked(const Check &check);
    /// Restores both parts from the copy, once every item is current.
    void syncFromiCloud();
    void endDownload(const ExchangeOutcome &outcome);
    [[nodiscard]] bool busy() const;

    BackupEngine &m_engine;
    std::function<CloudContainer()> m_container;
    Clock &m_clock;
    CloudMetadataQuery m_query;
    Purpose m_purpose = Purpose::None;
    bool m_automatic = false;
    ExchangeCompletion m_completion;
    QString m_documents;
    // The download poll.
    bool m_polling = false;
    bool m_checking = false;
    qint64 m_seconds = 0;
    ScheduledCall m_nextTick;
    quint64 m_generation = 0;
};

} // namespace velmora
