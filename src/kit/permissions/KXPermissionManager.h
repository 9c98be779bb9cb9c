#pragma once

#include "foundation/timing/Clock.h"
#include "kit/permissions/KXPermissionDesktop.h"
#include "kit/permissions/KXPermissionModel.h"
#include "kit/permissions/KXPermissionWindowController.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace velmora {

class WeakTimer;

/// The privacy permissions a host needs (Accessibility, Full Disk Access, Screen Recording): whether each is
/// granted, opening its setting, asking for one in an alert, and a monitor that checks a list of them every
/// second, keeps the guidance window up while one is missing and says when all are granted.
///
/// Texts come from the table "KXPermissionManager". Main thread.
class KXPermissionManager : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    /// The program's manager, on this desktop and the system clock.
    static KXPermissionManager &share();

    explicit KXPermissionManager(KXPermissionDesktop desktop = KXPermissionDesktop::system(),
                                 Clock &clock = Clock::system(), QObject *parent = nullptr);
    ~KXPermissionManager() override;

    [[nodiscard]] bool getPrivacyAccessibilityIsEnabled() const;
    [[nodiscard]] bool getFullDiskAccessIsEnabled() const;
    [[nodiscard]] bool getScreenCaptureIsEnabled() const;
    void openPrivacyAccessibilitySetting();
    void openFullDiskAccessSetting();
    void openScreenCaptureSetting();

    /// The check of a kind; false for a number that names none.
    [[nodiscard]] bool isGranted(KXPermissionAuthType authType) const;
    /// Opens the setting of a kind; nothing for a number that names none.
    void openSetting(KXPermissionAuthType authType);

    /// True for a granted kind and for a number that names none. Otherwise asks, in a modal alert, whether
    /// to go to the setting ("To Authorize" opens it), and answers false either way.
    bool checkPermissionAuthType(KXPermissionAuthType authType);
    /// Whether every known kind of the monitored list is granted (each is checked, also after a failure);
    /// true for an empty list.
    [[nodiscard]] bool allAuthPassed() const;

    /// Starts the monitor over the list, replacing one that runs; it ticks every second from now.
    /// - repeat 0 or less: each tick checks; while one is missing the guidance window is up (brought to the
    ///   front every tick, its rows refreshed); once all pass the monitor stops and the window, when it was
    ///   up, closes and allAuthPassedHandler runs.
    /// - repeat n: the rows are refreshed every tick and the list checked every n ticks; the window comes up
    ///   at every third failed check and closes (calling the handler) at a check that passes; the monitor
    ///   goes on, so a permission lost later brings the window back.
    void monitorPermissionAuthTypes(const QList<KXPermissionModel> &authTypes, qint64 repeat = 0);

    /// Set when the user skipped the guidance window; never cleared.
    [[nodiscard]] bool isSkipped() const { return m_skipped; }
    void setSkipped(bool skipped) { m_skipped = skipped; }
    /// A web page with a tutorial; the guidance window offers it when this is set as the window is made.
    [[nodiscard]] QString tutorialLink() const { return m_tutorialLink; }
    void setTutorialLink(const QString &link) { m_tutorialLink = link; }
    [[nodiscard]] Handler allAuthPassedHandler() const { return m_allAuthPassedHandler; }
    void setAllAuthPassedHandler(Handler handler) { m_allAuthPassedHandler = std::move(handler); }

    /// The guidance window, from its making until the monitor closes it (closing it by hand keeps it).
    [[nodiscard]] KXPermissionWindowController *permissionWC() const { return m_permissionWC; }
    [[nodiscard]] QList<KXPermissionModel> authTypes() const { return m_authTypes; }
    [[nodiscard]] bool isMonitoring() const { return !m_monitorTimer.isNull(); }

    /// The guidance window closes because everything passed: then the handler runs.
    void passAuth();
    /// The user skipped it: the window closes and the monitor stops, without the handler.
    void skipAuth();

    /// "Velmora", as the texts name the program.
    [[nodiscard]] static QString appName();
    /// The text of the key in this class's table.
    [[nodiscard]] static QString text(const QString &key);
    /// The table's text of a kind's key that takes the program's name.
    [[nodiscard]] static QString textWithAppName(const QString &key);

private:
    void tick(const QList<KXPermissionModel> &authTypes, qint64 repeat);
    void makeWindow(const QList<KXPermissionModel> &authTypes, Handler allPassed);
    void orderFront();
    void closeWindow();
    void stopTimer();

    KXPermissionDesktop m_desktop;
    Clock &m_clock;
    bool m_skipped = false;
    QString m_tutorialLink;
    Handler m_allAuthPassedHandler;
    QPointer<KXPermissionWindowController> m_permissionWC;
    QList<KXPermissionModel> m_authTypes;
    QPointer<WeakTimer> m_monitorTimer;
    // The spaced mode's counts; a new monitor does not start them again.
    qint32 m_tickCount = 0;
    qint32 m_failedCount = 0;
};

} // namespace velmora
