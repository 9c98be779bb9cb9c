// The faults of the account windows that are mended: a second countdown, a dropped request's spinner and
// region list, a late user record, and a window closed with its requests under way.
#include "LoginWindowFixture.h"
#include "account/login/AgreementView.h"
#include "account/login/ForgetPasswordContentView.h"
#include "account/login/LoginContentView.h"
#include "account/login/LoginViewController.h"
#include "account/login/PasswordInputView.h"
#include "account/login/PhoneInputView.h"
#include "account/login/SMSCodeSendButton.h"
#include "account/login/SMSCodeView.h"
#include "foundation/timing/ManualClock.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/window/KXWindowOperateView.h"

#include <QLabel>
#include <QTest>

namespace velmora::test {
namespace {

using LoginFaults = LoginWindowFixture;

const QString kPhone = QStringLiteral("13912345678");
const QString kPassword = QStringLiteral("s3cret-pass");

TEST_F(LoginFaults, ASecondSendInTheFirstSecondLeavesOneCountdown) {
    ManualClock clock;
    SMSCodeView row;
    row.setClock(clock);
    int sends = 0;
    row.setSendSmsHandler([&sends] { ++sends; });
    row.resize(400, 40);
    SMSCodeSendButton *button = row.sendBtn();
    const auto press = [button] { QTest::mouseClick(button, Qt::LeftButton); };

    press();
    row.startCountdown();
    EXPECT_EQ(button->titleLabel()->text(), QStringLiteral("60S"));
    // Still 60: a click sends again, and its answer starts the countdown once more.
    press();
    row.startCountdown();
    EXPECT_EQ(sends, 2);
    clock.advance(1000);
    EXPECT_EQ(button->titleLabel()->text(), QStringLiteral("59S"));
    press();
    EXPECT_EQ(sends, 2);
    clock.advance(58000);
    EXPECT_EQ(button->titleLabel()->text(), QStringLiteral("1S"));
    clock.advance(1000);
    EXPECT_EQ(button->titleLabel()->text(), QStringLiteral("Resend"));
    EXPECT_FALSE(button->isCounting());
    EXPECT_EQ(clock.pendingCount(), 0);
    press();
    EXPECT_EQ(sends, 3);

    // A reset in the middle stops the count at once.
    row.startCountdown();
    clock.advance(5000);
    row.reset();
    EXPECT_EQ(button->titleLabel()->text(), QStringLiteral("Send verification code"));
    EXPECT_EQ(clock.pendingCount(), 0);
    press();
    EXPECT_EQ(sends, 4);
}

TEST_F(LoginFaults, ARequestDroppedWithItsSignInTakesTheSpinnerAlong) {
    signIn();
    standIn.addAccount(kPhone, kPassword);
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(standIn.waitForRequests(1));
    // The window's region list has arrived once it is kept.
    ASSERT_TRUE(QTest::qWaitFor([this] { return regions->readCache().has_value(); }, 10000));
    controller->showForgetPasswordView();
    ForgetPasswordContentView *forget = controller->forgetView();
    forget->setPhone(kPhone);

    // The sign-in has run out and cannot be renewed: the code request is dropped, its callback never runs.
    standIn.script(QStringLiteral("sendCode"),
                   AccountStandIn::Answer::envelope(500, QStringLiteral("Login Expired")));
    standIn.script(QStringLiteral("refresh/token"), AccountStandIn::Answer::envelope(10008));
    standIn.clearRequests();
    click(forget->smsView()->sendBtn());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !store->isLogin(); }, 10000));
    EXPECT_TRUE(waitForNoHud());
    EXPECT_FALSE(forget->smsView()->sendBtn()->isCounting());
    EXPECT_FALSE(forget->encoderCode());
    EXPECT_EQ(standIn.requests(QStringLiteral("sendCode")).size(), 1);
    EXPECT_EQ(standIn.requests(QStringLiteral("refresh/token")).size(), 1);
}

TEST_F(LoginFaults, ARegionListDroppedWithItsSignInFallsBack) {
    signIn();
    standIn.script(QStringLiteral("areaCode/list"),
                   AccountStandIn::Answer::envelope(500, QStringLiteral("Login Expired")));
    standIn.script(QStringLiteral("refresh/token"), AccountStandIn::Answer::envelope(10008));
    std::optional<QList<PhoneRegion>> received;
    regions->load(&owner, [&received](const QList<PhoneRegion> &list) { received = list; });
    ASSERT_TRUE(QTest::qWaitFor([&received] { return received.has_value(); }, 10000));
    EXPECT_EQ(*received, QList<PhoneRegion>{PhoneRegion::defaultRegion()});
    EXPECT_FALSE(regions->isLoading());
    EXPECT_FALSE(regions->readCache());
    EXPECT_EQ(standIn.requests(QStringLiteral("areaCode/list")).size(), 1);
    EXPECT_EQ(standIn.requests(QStringLiteral("refresh/token")).size(), 1);
}

TEST_F(LoginFaults, AUserRecordThatComesAfterSignOutIsNotShown) {
    standIn.addAccount(kPhone, kPassword);
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    LoginContentView *form = controller->loginView();
    form->agreementView()->setChecked(true);
    standIn.hold(QStringLiteral("user/getUser"));
    typeInto(form->phoneInputView()->inputView(), kPhone);
    typeInto(form->passwordInputView()->secureInputView(), kPassword);
    click(form->loginBtn());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !standIn.requests(QStringLiteral("user/getUser")).isEmpty(); }, 10000));
    ASSERT_TRUE(store->isLogin());
    store->logout();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !store->isLogin(); }, 10000));
    ASSERT_TRUE(standIn.release(QStringLiteral("user/getUser")));
    settleTransfers(*session, *store);
    EXPECT_EQ(host->userInfoSets, 0);
    EXPECT_FALSE(host->userInfo());
    EXPECT_TRUE(shownToast().isEmpty());
    EXPECT_NE(host->windows.loginWc(), nullptr);
}

TEST_F(LoginFaults, ASignInWhoseWindowClosesBeforeItsRecordEndsWholeOrNotAtAll) {
    const auto &account = standIn.addAccount(kPhone, kPassword, QStringLiteral("Ann"));
    struct Case {
        const char *name;
        std::optional<AccountStandIn::Answer> record;
        bool signedIn;
    };
    const Case cases[] = {
        {"the record is refused", AccountStandIn::Answer::envelope(10006), false},
        {"the record comes", std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoginViewController *controller = openLoginWindow();
        ASSERT_NE(controller, nullptr);
        LoginContentView *form = controller->loginView();
        form->agreementView()->setChecked(true);
        if (c.record) {
            standIn.script(QStringLiteral("user/getUser"), *c.record);
        }
        standIn.hold(QStringLiteral("user/getUser"));
        form->phoneInputView()->setPhone(kPhone);
        form->passwordInputView()->setPassword(kPassword);
        click(form->loginBtn());
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !standIn.requests(QStringLiteral("user/getUser")).isEmpty(); }, 10000));
        ASSERT_TRUE(store->isLogin());

        // The server has accepted the sign-in; the window goes before the record comes.
        const QPointer<QWidget> window = loginWindow();
        window->close();
        ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); }, 5000));
        ASSERT_TRUE(standIn.release(QStringLiteral("user/getUser")));
        const bool decided = QTest::qWaitFor(
            [this, &c] { return c.signedIn ? host->userInfo().has_value() : !store->isLogin(); }, 10000);
        ASSERT_TRUE(decided);
        settle(*store);
        EXPECT_EQ(store->isLogin(), c.signedIn);
        EXPECT_EQ(host->userInfo().has_value(), c.signedIn);
        EXPECT_EQ(keychainItem(service, QStringLiteral("Token")).has_value(), c.signedIn);
        EXPECT_EQ(keychainItem(service, QStringLiteral("UserId")).has_value(), c.signedIn);
        if (c.signedIn) {
            EXPECT_EQ(host->userInfo()->nickname, QStringLiteral("Ann"));
            EXPECT_EQ(keychainItem(service, QStringLiteral("UserId")), QString::number(account.id));
        } else {
            // Taken back with the server too.
            EXPECT_EQ(standIn.requests(QStringLiteral("exit")).size(), 1);
        }
        EXPECT_TRUE(shownToast().isEmpty());
        standIn.clearRequests();
    }
}

TEST_F(LoginFaults, AWindowClosedWithItsRequestUnderWayDoesNoHarm) {
    standIn.addAccount(kPhone, kPassword);
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    LoginContentView *form = controller->loginView();
    form->agreementView()->setChecked(true);
    standIn.hold(QStringLiteral("passwordsVerification"));
    typeInto(form->phoneInputView()->inputView(), kPhone);
    typeInto(form->passwordInputView()->secureInputView(), kPassword);
    click(form->loginBtn());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !standIn.requests(QStringLiteral("passwordsVerification")).isEmpty(); }, 10000));

    // The spinner lets no click through to the window: the window goes by its own close, as a key would.
    const QPointer<QWidget> window = loginWindow();
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.loginWc() == nullptr; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); }, 5000));
    ASSERT_TRUE(standIn.release(QStringLiteral("passwordsVerification")));
    settleTransfers(*session, *store);
    EXPECT_FALSE(store->isLogin());
    EXPECT_FALSE(host->userInfo());
    EXPECT_EQ(endpoints(),
              (QStringList{QStringLiteral("areaCode/list"), QStringLiteral("passwordsVerification")}));

    // The next opening is a new window.
    EXPECT_NE(openLoginWindow(), nullptr);
}

} // namespace
} // namespace velmora::test
