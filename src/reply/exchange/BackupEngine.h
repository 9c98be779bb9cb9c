#pragma once

#include "reply/exchange/ExchangeOutcome.h"
#include "reply/exchange/UserLibrary.h"

#include <QObject>
#include <QString>

#include <functional>

namespace velmora {

/// Runs the exchanges of the user's library (backup archive, spreadsheets, and the cloud copy's file work
/// for CloudSync) one at a time, off the main thread: the event loop never waits for the disk. Calls and
/// completions are on the main thread, and every call ends with exactly one completion.
///
/// After a restore that replaced the database it posts "NSNotificationNameReplyGroupsChanged" (the reply
/// windows reload), as it does after a spreadsheet import that succeeded; after one that replaced the
/// settings it calls configRestoredHandler. Callers post neither themselves.
class BackupEngine : public QObject {
    Q_OBJECT
public:
    /// The note given when another exchange still runs.
    static inline const QString kBusyKey = QStringLiteral("A backup task is still running");
    /// What the engine posts after the library changed under the reply windows.
    static inline const QString kGroupsChangedName = QStringLiteral("NSNotificationNameReplyGroupsChanged");

    /// The program's engine, on the program's library.
    static BackupEngine &share();
    explicit BackupEngine(UserLibrary library, QObject *parent = nullptr);
    ~BackupEngine() override;

    [[nodiscard]] const UserLibrary &library() const { return m_library; }
    [[nodiscard]] bool isRunning() const { return m_running; }

    /// Runs `work` on the worker pool and hands its outcome to `completion` on the main thread. Answers
    /// false, running nothing and calling nothing, while another exchange runs.
    bool run(std::function<ExchangeOutcome()> work, ExchangeCompletion completion);

    /// The Backup page's archive buttons (the ticked items are read at the call).
    void exportFilesToUrl(const QString &folder, BackupItems items, ExchangeCompletion completion);
    void importFromUrl(const QString &file, BackupItems items, ExchangeCompletion completion);
    /// The spreadsheet buttons of the Backup page and the reply manager.
    void exportDataToExcel(const QString &folder, ExchangeCompletion completion);
    void exportExcelTemplateToDir(const QString &folder, ExchangeCompletion completion);
    void importDataFromExcel(const QString &file, ExchangeCompletion completion);

    /// Runs on the main thread once a restore replaced the settings record: the program reads it again
    /// and takes its hot key anew. The program's engine calls the reply host's reloadConfig.
    std::function<void()> configRestoredHandler;

Q_SIGNALS:
    /// An exchange began or ended.
    void runningChanged(bool running);

private:
    /// run(), or a "still running" note to the completion.
    void start(std::function<ExchangeOutcome()> work, ExchangeCompletion completion);
    void finish(const ExchangeOutcome &outcome, bool libraryChanged, const ExchangeCompletion &completion);

    UserLibrary m_library;
    bool m_running = false;
};

} // namespace velmora
