// Every form of the login window, light and dark, photographed from the X server for a person to look at, in
// the desktop's language. Runs only when VELMORA_GALLERY names a folder for the pictures.
#include "LoginWindowFixture.h"
#include "account/login/LoginContentView.h"
#include "account/login/LoginViewController.h"
#include "account/login/PhoneRegion.h"
#include "account/login/SegmentControl.h"
#include "support/Photographer.h"

#include <QAbstractAnimation>
#include <QTest>

#include <algorithm>

namespace velmora::test {
namespace {

using LoginGallery = LoginWindowFixture;

TEST_F(LoginGallery, EveryFormLightAndDark) {
    if (qEnvironmentVariable("VELMORA_GALLERY").isEmpty()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }
    Photographer camera;
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    const std::pair<const char *, std::function<void()>> forms[] = {
        {"login-password", [controller] { controller->showLoginView(); }},
        {"login-code",
         [controller] {
             controller->showLoginView();
             controller->loginView()->segmentView()->select(1, false);
         }},
        {"login-register", [controller] { controller->showRegisterView(); }},
        {"login-forgot-password", [controller] { controller->showForgetPasswordView(); }},
        {"login-set-password",
         [controller] { controller->showSetPasswordView(QStringLiteral("13912345678"), PhoneRegion()); }},
    };
    for (const auto &[name, show] : forms) {
        show();
        // The tabs' line slides into place before the picture.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                const auto moving = loginWindow()->findChildren<QAbstractAnimation *>();
                return std::none_of(moving.cbegin(), moving.cend(), [](const QAbstractAnimation *a) {
                    return a->state() == QAbstractAnimation::Running;
                });
            },
            5000));
        camera.photograph(name);
    }
}

} // namespace
} // namespace velmora::test
