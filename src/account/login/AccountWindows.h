#pragma once

#include "widgets/window/BaseWindowController.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace velmora {

class AccountHost;
class LoginViewController;

/// The account windows of the application controller. The controller keeps one of these and calls it from
/// its own `showUserCenter` and `showLogin`; this object keeps the login window's controller (`loginWc`)
/// from the first showLogin until that window closes.
class AccountWindows : public QObject {
    Q_OBJECT
public:
    explicit AccountWindows(QObject *parent = nullptr);
    ~AccountWindows() override;

    /// The badge's click. Signed in: the host fetches the user record again, then `showCentre` brings the
    /// user centre to the front. Signed out: the host's showLogin with the view's window (none when the view
    /// is in no window).
    void showUserCenter(AccountHost &host, QWidget *view, const std::function<void()> &showCentre);

    /// Opens the login window, or shows the open one again: as a sheet of `window` when there is one, else
    /// in front and active.
    void showLogin(QWidget *window);

    /// The login window's controller while the window is open; null otherwise.
    [[nodiscard]] BaseWindowController *loginWc() const { return m_loginWc.data(); }
    /// Its content.
    [[nodiscard]] LoginViewController *loginViewController() const;

private:
    QPointer<BaseWindowController> m_loginWc;
};

} // namespace velmora
