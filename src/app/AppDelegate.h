#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace velmora {

class AppManager;

/// The program's answers to the desktop: the launch sequence, a second start (reopen) and an open of URLs of
/// the "velmoraoffline" scheme, which the login item uses to start the program without a window. Main thread.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(AppManager &manager, QObject *parent = nullptr);

    /// Usage statistics, the controller's start-up, a background update check (when there is an updater)
    /// and, unless URLs were opened, the settings window (the quick-reply window while there is none).
    void applicationDidFinishLaunching();
    /// A second start: shows the settings window (the quick-reply window while there is none), whatever is on
    /// screen. Always true.
    bool applicationShouldHandleReopen(bool hasVisibleWindows);
    /// Any URL of the scheme only records that the program was opened that way.
    void openURLs(const QList<QUrl> &urls);
    void applicationWillTerminate() {}
    [[nodiscard]] static bool applicationSupportsSecureRestorableState() { return true; }

    [[nodiscard]] bool isOpenUrls() const { return m_isOpenUrls; }
    void setIsOpenUrls(bool value) { m_isOpenUrls = value; }

private:
    AppManager &m_manager;
    bool m_isOpenUrls = false;
};

} // namespace velmora
