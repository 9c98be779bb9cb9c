#pragma once

#include "reply/backup/CloudStatus.h"
#include "reply/exchange/ExchangeOutcome.h"
#include "widgets/panels/FilePanels.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace velmora {

class BackupEngine;
class CloudSync;

/// The Backup page of the preferences window, a page widget of its own: which parts a backup holds, the
/// local backup archive (export and import), the spreadsheet buttons, and the cloud copy (its status lines,
/// upload and download, the automatic-backup switch, and the sign-in view that lets the user choose the
/// cloud folder). The engines do the work; the page asks for it and shows how it ended, as a toast over its
/// window, never as a success when it failed. Main thread.
///
/// The automatic-backup switch writes `autoCloud` through ReplyHost and posts
/// "NSNotificationNameAutoCloudBackupChanged"; the application controller then starts or stops its timer,
/// whose ticks reach iCloudBackup().
class BackupViewController : public QWidget {
    Q_OBJECT
public:
    static inline const QString kAutoCloudChangedName =
        QStringLiteral("NSNotificationNameAutoCloudBackupChanged");

    /// The program's page, on the program's engines.
    explicit BackupViewController(QWidget *parent = nullptr);
    BackupViewController(BackupEngine &engine, CloudSync &sync, QWidget *parent = nullptr);
    ~BackupViewController() override;

    /// The automatic backup, for the application controller's timer: a silent upload when a cloud folder is
    /// there and no other exchange or download runs; otherwise nothing. It shows nothing either way; a copy
    /// written updates the status lines.
    void iCloudBackup();

    /// The ticked items.
    [[nodiscard]] BackupItems items() const;
    /// Answers whether an item is ticked; without one it says so in a sheet.
    bool checkSelect();
    /// Shows the cloud copy's status as the folder and its copy are now.
    void getiCloudBackupStatus();

    // The page's controls, for the window that holds the page and for tests.
    [[nodiscard]] QCheckBox *itemBox(int row) const;
    [[nodiscard]] QPushButton *exportButton() const { return m_exportBtn; }
    [[nodiscard]] QPushButton *importButton() const { return m_importBtn; }
    [[nodiscard]] QPushButton *exportToExcelButton() const { return m_exportExcelBtn; }
    [[nodiscard]] QPushButton *importFormExcelButton() const { return m_importExcelBtn; }
    [[nodiscard]] QPushButton *uploadButton() const { return m_uploadBtn; }
    [[nodiscard]] QPushButton *downloadButton() const { return m_downloadBtn; }
    [[nodiscard]] QCheckBox *autoBtn() const { return m_autoBtn; }
    /// The sign-in button of the sign-in view, and the button that chooses another folder once signed in.
    [[nodiscard]] QPushButton *loginButton() const { return m_loginBtn; }
    [[nodiscard]] QToolButton *changeFolderButton() const { return m_changeFolderBtn; }
    [[nodiscard]] QLabel *stateLabel() const { return m_stateLabel; }
    [[nodiscard]] QLabel *timeLabel() const { return m_timeLabel; }
    [[nodiscard]] QWidget *cloudLoginView() const { return m_cloudLoginView; }
    [[nodiscard]] QWidget *cloudSyncView() const { return m_cloudSyncView; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    QWidget *buildItems();
    QWidget *buildCloud();

    // The buttons' actions.
    void exportBackup();
    void importBackup();
    void exportToExcel();
    void importFormExcel();
    void importExcelFile();
    void downloadTemplate();
    void upload();
    void download();
    void autoCloud(bool on);
    void login();

    /// Runs `start` with a completion that shows the outcome; `started` runs when the work began (a refusal
    /// answers at once, inside the call). With loading, a spinner shows until then.
    void runWithLoading(const std::function<void(ExchangeCompletion)> &start,
                        const std::function<void()> &started = {});
    void runShowingOutcome(const std::function<void(ExchangeCompletion)> &start,
                           const std::function<void()> &started = {});
    /// Opens the panel over the page's window; `chosen` runs with the first chosen path once the user
    /// confirms, never after a cancel or once the page has gone.
    using PathChosen = std::function<void(BackupViewController &page, const QString &path)>;
    void choosePath(const OpenPanelSettings &settings, const PathChosen &chosen);
    /// A panel for one folder, starting in the Desktop folder; for one file, starting where the dialog likes.
    [[nodiscard]] static OpenPanelSettings folderPanel(const QString &prompt, const QString &message);
    [[nodiscard]] static OpenPanelSettings filePanel(const QString &prompt, const QString &message);
    void showStatus(const CloudStatus &status);
    [[nodiscard]] QWidget *hudWindow() const;

    BackupEngine &m_engine;
    CloudSync &m_sync;

    QCheckBox *m_configBox = nullptr;
    QCheckBox *m_databaseBox = nullptr;
    QPushButton *m_exportBtn = nullptr;
    QPushButton *m_importBtn = nullptr;
    QPushButton *m_exportExcelBtn = nullptr;
    QPushButton *m_importExcelBtn = nullptr;
    QWidget *m_cloudLoginView = nullptr;
    QWidget *m_cloudSyncView = nullptr;
    QPushButton *m_loginBtn = nullptr;
    QToolButton *m_changeFolderBtn = nullptr;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QPushButton *m_uploadBtn = nullptr;
    QPushButton *m_downloadBtn = nullptr;
    QCheckBox *m_autoBtn = nullptr;
};

} // namespace velmora
