#pragma once

#include "widgets/window/BaseWindowController.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

class QWidget;

namespace velmora {

class AccountHost;
class LoginViewController;
class TokenManager;
class UserWindowController;

/// The account windows of the application controller. The controller keeps one of these and calls it from
/// its own `showUserCenter`, `showLogin` and `clearUserWc`; this object keeps the login window's controller
/// (`loginWc`) and the user centre's (`userWc`), each from its first showing until its window closes.
class AccountWindows : public QObject {
    Q_OBJECT
public:
    explicit AccountWindows(QObject *parent = nullptr);
    ~AccountWindows() override;

    /// From now on a sign-in that the server ends while the program runs is said in a toast, "Login
    /// expired!", over the program's active window; the sign-out follows once the toast has gone, or at once
    /// when the user is in no window of the program.
    static void installExpiryNotice();

    /// How long a click waits for the keyring to hand over the stored sign-in before it decides.
    static constexpr std::chrono::milliseconds kSignInWait{3000};

    /// The badge's click. Signed in: the host fetches the user record again, and the user centre comes to
    /// the front (made first when none is open). Signed out: the host's showLogin with the view's window
    /// (none when the view is in no window). While the stored sign-in is still being read, the click waits
    /// for it (kSignInWait at most), and further clicks meanwhile add nothing. When the keyring answers only
    /// after the login window has opened, and with a stored sign-in, the window gives way to the user
    /// centre (the host fetches the user record), unless a sign-in or sign-out has been made meanwhile; when
    /// the user has closed the window by then, only the record is fetched.
    void showUserCenter(AccountHost &host, QWidget *view);
    /// The user centre in front and active, made first when none is open.
    void showUserCentreWindow();
    /// Drops the user centre's controller (its window goes with it, a moment later); nothing when none.
    void clearUserWc();

    /// Opens the login window, or shows the open one again: as a sheet of `window` when there is one, else
    /// in front and active.
    void showLogin(QWidget *window);

    /// The login window's controller while the window is open; null otherwise.
    [[nodiscard]] BaseWindowController *loginWc() const { return m_loginWc.data(); }
    /// Its content.
    [[nodiscard]] LoginViewController *loginViewController() const;
    /// The user centre's controller while its window is open; null otherwise.
    [[nodiscard]] UserWindowController *userWc() const;

private:
    void openAccountWindow(AccountHost &host, QWidget *view);
    void closeLoginOnStoredSignIn(AccountHost &host, TokenManager &tokens);

    bool m_waitingForSignIn = false;
    QPointer<BaseWindowController> m_loginWc;
    QPointer<UserWindowController> m_userWc;
};

} // namespace velmora
