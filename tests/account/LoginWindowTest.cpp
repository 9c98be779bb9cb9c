#include "LoginWindowFixture.h"
#include "account/login/LoginContentView.h"
#include "account/login/LoginViewController.h"
#include "widgets/geometry/FrameStore.h"

#include <QTest>

namespace velmora::test {

using LoginWindowTest = LoginWindowFixture;

TEST_F(LoginWindowTest, OpensWithThePictureAndTheLoginForm) {
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    QTest::qWait(500);
    screenshot(QStringLiteral("login"));
    EXPECT_EQ(FrameStore::frame(controller->loginView()), QRectF(350, 75, 400, 350));
}

} // namespace velmora::test
