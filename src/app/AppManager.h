#pragma once

#include "account/AccountHost.h"
#include "app/DoubleTapDetector.h"
#include "app/QuickReplyWindow.h"
#include "foundation/timing/WeakTimer.h"
#include "platform/input/InputEvent.h"
#include "platform/input/MonitorToken.h"
#include "platform/workspace/FrontApplication.h"
#include "preferences/PreferencesHost.h"
#include "reply/ReplyHost.h"
#include "settings/ConfigModel.h"

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class Clock;
class EventMonitor;
class KQSShortcutMonitor;
class Workspace;

/// The application controller: the settings record (stored whole after every change), the four triggers of
/// the quick-reply window (hot key, double tap of a modifier, function key, status menu), Esc and clicks
/// outside that close it, the tray item and its menu, the automatic cloud-backup timer, and the long-lived
/// windows. Main thread.
///
/// Windows and work that other folders bring are handed in as providers; until one is given, what needs it
/// is left out (the status menu shows only what exists).
class AppManager : public QObject, public ReplyHost, public AccountHost, public PreferencesHost {
    Q_OBJECT
public:
    /// Notification posted by the Backup page after it switched `autoCloud`.
    static inline const QString kAutoCloudBackupChanged =
        QStringLiteral("NSNotificationNameAutoCloudBackupChanged");
    /// The automatic cloud backup runs this often, in seconds.
    static constexpr double kAutoCloudInterval = 600;

    /// What the controller works with; each absent one is the program's own.
    struct Options {
        EventMonitor *events = nullptr;
        KQSShortcutMonitor *shortcuts = nullptr;
        Workspace *workspace = nullptr;
        /// The clock of the cloud-backup timer.
        Clock *clock = nullptr;
    };

    /// The parts that other folders build.
    struct Providers {
        /// Makes the quick-reply window; called once.
        std::function<std::unique_ptr<QuickReplyWindow>()> replyWindow;
        /// Shows the preferences window, activated, on a page (0 General, 2 Study tutorial, 3 Free Apps, 4
        /// Contact us).
        std::function<void(int page)> showSetting;
        /// Brings the group editor to the front.
        std::function<void()> showReplyGroupManager;
        /// The automatic cloud backup of the Backup page; it decides itself whether it can run.
        std::function<void()> iCloudBackup;
        /// An update check: in the background (true) or with its own windows (false).
        std::function<void(bool background)> checkForUpdates;
        /// The account windows: the user centre, and the login window (a sheet of the given window when
        /// there is one).
        std::function<void(QWidget *view)> showUserCenter;
        std::function<void(QWidget *window)> showLogin;
        std::function<void()> clearUserWc;
    };

    /// The program's controller, made on first use. It installs itself as the host of the reply windows and
    /// of the account side and of the preferences window.
    static AppManager &share();

    explicit AppManager(QObject *parent = nullptr);
    explicit AppManager(Options options, QObject *parent = nullptr);
    ~AppManager() override;

    void setProviders(Providers providers);
    [[nodiscard]] const Providers &providers() const { return m_providers; }

    /// Start-up: loadConfig, monitorMouseAndKeyboard, resetHotkey, loadStatusItem, addNotifications,
    /// refreshUserInfo; then, once the event loop is idle, the quick-reply window is built so that its first
    /// showing is quick.
    void load();
    /// At exit: lets go of the hot key and the monitors, and takes the tray item away, so that a new process
    /// can take them at once.
    void shutdown();

    // Settings.
    [[nodiscard]] const ConfigModel &config() const override { return m_config; }
    /// Changes the record; while its fields are observed (see kvo), the whole of it is stored at once.
    void changeConfig(const std::function<void(ConfigModel &)> &change) override;
    /// Observes (true) or stops observing (false) every field of the record. Only an observed record is
    /// stored on change, so that nothing overwrites the stored one before it has been read.
    void kvo(bool on) { m_observingConfig = on; }
    [[nodiscard]] bool isObservingConfig() const { return m_observingConfig; }
    /// Reads the stored record; with none stored, the defaults, stored at once. A stored record that does not
    /// read is said on stderr and left as it is until the next change; the defaults are used meanwhile.
    /// Then observes the record's fields.
    void loadConfig();
    /// After a restore wrote a new record: reads it and applies it (hot key, tray item, cloud-backup timer).
    void reloadConfig() override;
    /// The defaults, stored.
    void resetConfig();
    void saveConfigToLocal();

    // Windows.
    /// The preferences window on its General page; nothing until it exists.
    void showSetting() override;
    /// What a start by the user shows: the preferences window, or the quick-reply window while there is none.
    void showMainWindow();
    void showStudy();
    void showApps();
    void contactUs();
    void showReplyGroupManager() override;
    [[nodiscard]] bool hasSettingWindow() const { return static_cast<bool>(m_providers.showSetting); }

    // The quick-reply window and its triggers.
    /// The quick-reply window, made on first use; null without a provider.
    QuickReplyWindow *replyWC();
    [[nodiscard]] bool isShortcutVisible() const;
    /// Remembers the front application, places the window near the last click when `shortcutFollow` is on,
    /// shows it and makes it active.
    void showShortcut();
    void hideShortcut();
    /// What the hot key, the double tap and the function key do: hide when visible, else show.
    void toggleShortcut();
    /// The front application becomes `preActiveApp`, unless it is this program; none when nothing is active.
    void getFrontMostApp();
    /// Installs the six monitors: mouse-down, modifier changes and keys, each global and local.
    void monitorMouseAndKeyboard();
    void mouseDown(QPoint point, bool local = false);
    void maskFlagsChanged(const InputEvent &event);
    /// The key handler of both key monitors; false when a local monitor swallows the event.
    bool keyEvent(const InputEvent &event, bool local);
    /// Registers `shortcutHotKey` as the only global hot key and rebuilds the status menu.
    void resetHotkey() override;

    [[nodiscard]] std::optional<FrontApplication> preActiveApp() const override { return m_preActiveApp; }
    [[nodiscard]] bool shortcutTop() const override { return m_shortcutTop; }
    void setShortcutTop(bool pinned) override { m_shortcutTop = pinned; }
    /// Where the last mouse-down anywhere was; (0, 0) before the first.
    [[nodiscard]] QPoint mousePoint() const { return m_mousePoint; }
    [[nodiscard]] const DoubleTapDetector &doubleTap() const { return m_doubleTap; }
    [[nodiscard]] const QList<MonitorToken> &monitorArr() const { return m_monitorArr; }

    // Tray item and menu.
    /// Makes the tray item when `showStatusItem` is on (replacing one that exists), else takes it away.
    void loadStatusItem() override;
    void resetStatusItemMenu();
    [[nodiscard]] QSystemTrayIcon *statusItem() const { return m_statusItem; }
    [[nodiscard]] QMenu *statusMenu() const { return m_statusMenu; }
    void menuShowSetting();
    void menuShowShortcut();
    void checkUpdate();
    void menuQuit();
    void quit();

    // Account.
    [[nodiscard]] std::optional<UserInfo> userInfo() const override { return m_userInfo; }
    /// Stores the record or none, then posts "NotificationNameUserInfoUpdate" with the controller as object,
    /// at every call.
    void setUserInfo(const std::optional<UserInfo> &userInfo) override;
    void refreshUserInfo() override;
    void clearUserWc() override;
    void showUserCenter(QWidget *view) override;
    void showLogin(QWidget *window) override;

    // Cloud backup and sign-out.
    /// Observes the Backup page's switch and the sign-out, then arms or stops the timer.
    void addNotifications();
    /// Arms the 600 s timer when `autoCloud` is on and none runs, stops it when off: there is never more than
    /// one.
    void autoCloudBackup();
    [[nodiscard]] WeakTimer *autoCloudTimer() const { return m_autoCloudTimer; }

Q_SIGNALS:
    /// After every stored change of the record.
    void configChanged();

private:
    [[nodiscard]] bool isOurs(const FrontApplication &application) const;
    void addMenuAction(const QString &title, void (AppManager::*action)());

    // Guarded: the program's monitors belong to the application object, which may take them first.
    QPointer<EventMonitor> m_events;
    QPointer<KQSShortcutMonitor> m_shortcuts;
    Workspace &m_workspace;
    Clock &m_clock;
    Providers m_providers;

    ConfigModel m_config;
    bool m_observingConfig = false;
    std::optional<FrontApplication> m_preActiveApp;
    bool m_shortcutTop = false;
    std::unique_ptr<QuickReplyWindow> m_replyWC;
    QPointer<QSystemTrayIcon> m_statusItem;
    QPointer<QMenu> m_statusMenu;
    QList<MonitorToken> m_monitorArr;
    QPoint m_mousePoint;
    DoubleTapDetector m_doubleTap;
    QPointer<WeakTimer> m_autoCloudTimer;
    std::optional<UserInfo> m_userInfo;
};

} // namespace velmora
