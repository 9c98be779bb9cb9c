#pragma once

// What the login window tests share: the stand-in server and a fresh sign-in store (AccountFixture), the
// controller's stand-in, a region list of their own, and real pointer and key input on the test desktop.
#include "AccountFixture.h"
#include "AccountTestHost.h"
#include "account/login/PhoneRegionCache.h"

#include <QPointer>

#include <memory>

class QLineEdit;

namespace velmora {
class AlertDialog;
class LoginViewController;
class SlideCheckView;
} // namespace velmora

namespace velmora::test {

class LoginWindowFixture : public AccountFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Opens the login window through the controller's operation and waits until it is on screen and active.
    LoginViewController *openLoginWindow();
    [[nodiscard]] QWidget *loginWindow() const;

    /// A real click in the middle of the widget (or at `at`, in its coordinates).
    static void click(const QWidget *widget, std::optional<QPoint> at = std::nullopt);
    /// Clicks into the field, then types the text with the real keyboard.
    static void typeInto(QLineEdit *field, const QString &text);
    /// A real drag of the widget's middle by `dx` points.
    static void drag(const QWidget *widget, int dx);

    /// Drags the slide check's knob past the far end of its track.
    static void passSlideCheck(const SlideCheckView *check);

    /// The alert shown now, once it is on screen; null when none comes.
    [[nodiscard]] static AlertDialog *waitForAlert();
    /// The text of the toast on screen now; empty when none shows.
    [[nodiscard]] static QString shownToast();
    /// Waits until a toast with the text shows.
    [[nodiscard]] static bool waitForToast(const QString &text, int timeoutMs = 10000);
    /// Waits until no spinner or toast shows over the window.
    [[nodiscard]] static bool waitForNoHud(int timeoutMs = 10000);
    /// The members of a request's JSON body that the form chose, without the common parameters.
    [[nodiscard]] static QVariantMap ownMembers(const AccountStandIn::Request &request);
    /// The only request to the endpoint; fails the test unless there is exactly one.
    [[nodiscard]] AccountStandIn::Request onlyRequest(const QString &endpoint) const;
    /// The endpoints the stand-in was asked for, in order.
    [[nodiscard]] QStringList endpoints() const;
    /// Writes a picture of the whole screen to the folder of VELMORA_SCREENSHOTS, when set.
    static void screenshot(const QString &name);

    std::unique_ptr<PhoneRegionCache> regions;
    std::unique_ptr<AccountTestHost> host;
};

} // namespace velmora::test
