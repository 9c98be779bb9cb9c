// Every road through the login window, driven as a user drives it: real clicks, drags and keys on the test
// desktop, against the recording stand-in, which must see exactly the requests each road states.
#include "LoginWindowFixture.h"
#include "account/login/AgreementView.h"
#include "account/login/ForgetPasswordContentView.h"
#include "account/login/LoginContentView.h"
#include "account/login/LoginViewController.h"
#include "account/login/PasswordInputView.h"
#include "account/login/PhoneInputView.h"
#include "account/login/RegisterContentView.h"
#include "account/login/SMSCodeInputView.h"
#include "account/login/SMSCodeSendButton.h"
#include "account/login/SMSCodeView.h"
#include "account/login/SegmentControl.h"
#include "account/login/SetPasswordContentView.h"
#include "account/login/SlideArrowView.h"
#include "account/login/SlideCheckView.h"
#include "support/RealKeyboard.h"
#include "widgets/alert/AlertDialog.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/geometry/FrameStore.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace velmora::test {
namespace {

using LoginFlows = LoginWindowFixture;

const QString kPhone = QStringLiteral("13912345678");
const QString kPassword = QStringLiteral("s3cret-pass");

TEST_F(LoginFlows, PasswordLoginAsksForConsentSignsInAndCloses) {
    auto &account = standIn.addAccount(kPhone, kPassword, QStringLiteral("Ann"));
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    LoginContentView *form = controller->loginView();
    ASSERT_FALSE(form->agreementView()->isChecked());

    typeInto(form->phoneInputView()->inputView(), kPhone);
    typeInto(form->passwordInputView()->secureInputView(), kPassword);
    click(form->loginBtn());

    // No consent yet: the question comes first and nothing is sent.
    AlertDialog *alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(standIn.requests(QStringLiteral("passwordsVerification")).isEmpty());
    screenshot(QStringLiteral("login-consent"));
    click(alert->buttons().at(0));
    EXPECT_TRUE(form->agreementView()->isChecked());

    ASSERT_TRUE(waitForToast(QStringLiteral("Login successful!")));
    screenshot(QStringLiteral("login-success"));
    EXPECT_EQ(endpoints(),
              (QStringList{QStringLiteral("areaCode/list"), QStringLiteral("passwordsVerification"),
                           QStringLiteral("user/refresh"), QStringLiteral("user/getUser")}));
    EXPECT_EQ(ownMembers(onlyRequest(QStringLiteral("passwordsVerification"))),
              (QVariantMap{{QStringLiteral("phone"), kPhone},
                           {QStringLiteral("areaCode"), QStringLiteral("86")},
                           {QStringLiteral("password"), kPassword}}));
    EXPECT_EQ(onlyRequest(QStringLiteral("user/getUser")).queryValue(QStringLiteral("id")),
              QString::number(account.id));
    ASSERT_TRUE(host->userInfo());
    EXPECT_EQ(host->userInfo()->nickname, QStringLiteral("Ann"));

    // The window closes once the toast has gone; the sign-in lasts, and the phone and password are kept.
    ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.loginWc() == nullptr; }, 10000));
    settle(*store);
    EXPECT_TRUE(store->isLogin());
    EXPECT_EQ(keychainItem(service, QStringLiteral("UserId")), QString::number(account.id));
    EXPECT_EQ(keychainItem(service, QStringLiteral("Account")), kPhone);
    EXPECT_EQ(keychainItem(service, QStringLiteral("Password")), kPassword);
}

TEST_F(LoginFlows, IncompleteOrRefusedLoginsSayWhyAndKeepTheInput) {
    standIn.addAccount(kPhone, kPassword);
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    LoginContentView *form = controller->loginView();
    form->agreementView()->setChecked(true);
    QLineEdit *phone = form->phoneInputView()->inputView();
    QLineEdit *password = form->passwordInputView()->secureInputView();

    struct Case {
        QString phone;
        QString password;
        std::optional<AccountStandIn::Answer> scripted;
        QString shown;
    };
    const Case cases[] = {
        {{}, kPassword, {}, QStringLiteral("Please enter a valid phone number")},
        {QStringLiteral("12345"), kPassword, {}, QStringLiteral("Please enter a valid phone number")},
        {kPhone, {}, {}, QStringLiteral("Please enter password")},
        {kPhone, QStringLiteral("wrong-pass"), {}, QStringLiteral("Incorrect Username or Password")},
        {kPhone, kPassword, AccountStandIn::Answer::envelope(10040),
         QStringLiteral("Too Many Incorrect Password Attempts")},
        {kPhone, kPassword, AccountStandIn::Answer::envelope(12345, QStringLiteral("odd")),
         QStringLiteral("Login failed!")},
        {kPhone, kPassword, AccountStandIn::Answer::raw(200, "text/html", "<html></html>"),
         QStringLiteral("Login failed!")},
    };
    qsizetype sent = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString() + " for " + c.phone.toStdString());
        if (c.scripted) {
            standIn.script(QStringLiteral("passwordsVerification"), *c.scripted);
        }
        phone->clear();
        password->clear();
        if (!c.phone.isEmpty()) {
            typeInto(phone, c.phone);
        }
        if (!c.password.isEmpty()) {
            typeInto(password, c.password);
        }
        click(form->loginBtn());
        EXPECT_TRUE(waitForToast(c.shown));
        const bool goesOut = c.phone == kPhone && !c.password.isEmpty();
        sent += goesOut ? 1 : 0;
        EXPECT_EQ(standIn.requests(QStringLiteral("passwordsVerification")).size(), sent);
        EXPECT_EQ(phone->text(), c.phone);
        EXPECT_EQ(password->text(), c.password);
        ASSERT_TRUE(waitForNoHud());
    }

    // Without a server address nothing leaves the machine, and the form says that the address is not set,
    // for the login and for a code alike.
    setAccountServer({});
    const QString notSet = QStringLiteral("No address for the account server is set.");
    click(form->loginBtn());
    EXPECT_TRUE(waitForToast(notSet)) << shownToast().toStdString();
    screenshot(QStringLiteral("login-no-server-address"));
    ASSERT_TRUE(waitForNoHud());
    form->sendSmsCode();
    EXPECT_TRUE(waitForToast(notSet));
    EXPECT_EQ(standIn.requests(QStringLiteral("passwordsVerification")).size(), sent);
    EXPECT_TRUE(standIn.requests(QStringLiteral("sendCode")).isEmpty());
    EXPECT_FALSE(store->isLogin());
    EXPECT_FALSE(host->userInfo());
}

TEST_F(LoginFlows, SmsLoginOfANewAccountGoesOnToItsFirstPassword) {
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    LoginContentView *form = controller->loginView();
    click(form->segmentView()->buttons().at(1));
    ASSERT_EQ(form->loginType(), LoginType::sms);
    EXPECT_FALSE(form->slideCheckView()->isCheckEnabled());

    typeInto(form->phoneInputView()->inputView(), kPhone);
    ASSERT_TRUE(form->slideCheckView()->isCheckEnabled());
    EXPECT_EQ(FrameStore::frame(form->loginBtn()).y(), 170);
    passSlideCheck(form->slideCheckView());
    ASSERT_TRUE(waitForToast(QStringLiteral("Sent successfully!")));
    EXPECT_TRUE(form->slideCheckView()->checkSuccess());
    EXPECT_TRUE(form->smsView()->isVisible());
    EXPECT_EQ(FrameStore::frame(form->loginBtn()).y(), 220);
    EXPECT_EQ(ownMembers(onlyRequest(QStringLiteral("sendCode"))),
              (QVariantMap{{QStringLiteral("phone"), kPhone},
                           {QStringLiteral("areaCode"), QStringLiteral("86")},
                           {QStringLiteral("type"), 1},
                           {QStringLiteral("operationType"), 0},
                           {QStringLiteral("needRegister"), false}}));
    EXPECT_TRUE(form->smsView()->sendBtn()->isCounting());
    screenshot(QStringLiteral("login-sms"));

    // The code goes in at the keyboard: the countdown has given its field the focus.
    ASSERT_TRUE(waitForNoHud());
    EXPECT_TRUE(form->smsView()->inputView()->inputView()->hasFocus());
    ASSERT_TRUE(RealKeyboard::type(standIn.smsCode()));
    click(form->autoLoginBtn());
    EXPECT_FALSE(form->autoLoginBtn()->isChecked());
    click(form->agreementView()->checkBtn());
    EXPECT_TRUE(form->agreementView()->isChecked());
    click(form->loginBtn());

    // An account made by SMS has no password: the set-password form follows, with no success toast.
    SetPasswordContentView *setForm = controller->setPasswordView();
    ASSERT_TRUE(QTest::qWaitFor([setForm] { return setForm->isVisible(); }, 10000));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(setForm->phone(), kPhone);
    EXPECT_EQ(setForm->region().code, QStringLiteral("86"));
    EXPECT_EQ(ownMembers(onlyRequest(QStringLiteral("registerToLogin"))),
              (QVariantMap{{QStringLiteral("phone"), kPhone},
                           {QStringLiteral("areaCode"), QStringLiteral("86")},
                           {QStringLiteral("code"), standIn.smsCode()}}));
    ASSERT_TRUE(host->userInfo());
    // Without automatic login the sign-in stays in memory, and nothing is remembered.
    settle(*store);
    EXPECT_TRUE(store->isLogin());
    EXPECT_FALSE(keychainItem(service, QStringLiteral("Token")));
    EXPECT_FALSE(keychainItem(service, QStringLiteral("Password")));
    screenshot(QStringLiteral("set-password"));

    // Seven characters are not enough; eight in both rows are, whether or not they agree.
    typeInto(setForm->passwdInputView()->secureInputView(), QStringLiteral("abcd123"));
    typeInto(setForm->confirmPasswdInputView()->secureInputView(), QStringLiteral("abcd1234"));
    EXPECT_FALSE(setForm->sureBtn()->isEnabled());
    typeInto(setForm->passwdInputView()->secureInputView(), QStringLiteral("4"));
    EXPECT_TRUE(setForm->sureBtn()->isEnabled());
    click(setForm->sureBtn());
    ASSERT_TRUE(waitForToast(QStringLiteral("Set successfully!")));
    const AccountStandIn::Request set = onlyRequest(QStringLiteral("forget"));
    EXPECT_EQ(set.token(), *store->token());
    EXPECT_EQ(ownMembers(set), (QVariantMap{{QStringLiteral("phone"), kPhone},
                                            {QStringLiteral("areaCode"), QStringLiteral("86")},
                                            {QStringLiteral("password"), QStringLiteral("abcd1234")},
                                            {QStringLiteral("secondaryPassword"), QStringLiteral("abcd1234")},
                                            {QStringLiteral("newUser"), true}}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.loginWc() == nullptr; }, 10000));
    EXPECT_EQ(endpoints(), (QStringList{QStringLiteral("areaCode/list"), QStringLiteral("sendCode"),
                                        QStringLiteral("registerToLogin"), QStringLiteral("user/refresh"),
                                        QStringLiteral("user/getUser"), QStringLiteral("forget")}));
}

TEST_F(LoginFlows, RegistrationReturnsToTheLoginFormWithThePhone) {
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    LoginContentView *form = controller->loginView();
    typeInto(form->phoneInputView()->inputView(), kPhone);
    click(form->registerBtn());

    RegisterContentView *registration = controller->registerView();
    ASSERT_TRUE(registration->isVisible());
    EXPECT_EQ(registration->phoneInputView()->phone(), kPhone);
    ASSERT_TRUE(registration->slideCheckView()->isCheckEnabled());
    EXPECT_FALSE(registration->sureBtn()->isEnabled());
    screenshot(QStringLiteral("register"));
    passSlideCheck(registration->slideCheckView());
    ASSERT_TRUE(waitForToast(QStringLiteral("Sent successfully!")));
    EXPECT_EQ(ownMembers(onlyRequest(QStringLiteral("sendCode"))),
              (QVariantMap{{QStringLiteral("phone"), kPhone},
                           {QStringLiteral("areaCode"), QStringLiteral("86")},
                           {QStringLiteral("type"), 1},
                           {QStringLiteral("operationType"), 1}}));

    ASSERT_TRUE(waitForNoHud());
    screenshot(QStringLiteral("register-code"));
    ASSERT_TRUE(RealKeyboard::type(standIn.smsCode()));
    EXPECT_TRUE(registration->sureBtn()->isEnabled());
    click(registration->sureBtn());
    ASSERT_TRUE(waitForToast(QStringLiteral("Registration successful!")));
    EXPECT_EQ(ownMembers(onlyRequest(QStringLiteral("register"))),
              (QVariantMap{{QStringLiteral("phone"), kPhone},
                           {QStringLiteral("areaCode"), QStringLiteral("86")},
                           {QStringLiteral("code"), standIn.smsCode()}}));

    // Back at the login form; the registration form starts afresh, its countdown stopped.
    ASSERT_TRUE(QTest::qWaitFor([form] { return form->isVisible(); }, 10000));
    EXPECT_EQ(form->phone(), kPhone);
    EXPECT_FALSE(registration->smsView()->isVisibleTo(registration));
    EXPECT_TRUE(registration->smsView()->code().isEmpty());
    EXPECT_FALSE(registration->smsView()->sendBtn()->isCounting());
    EXPECT_FALSE(registration->slideCheckView()->isCheckEnabled());
    EXPECT_FALSE(registration->isSlideChecked());
    EXPECT_EQ(standIn.accounts().size(), 1);
    EXPECT_FALSE(store->isLogin());
    EXPECT_EQ(endpoints(), (QStringList{QStringLiteral("areaCode/list"), QStringLiteral("sendCode"),
                                        QStringLiteral("register")}));
}

TEST_F(LoginFlows, AForgottenPasswordIsResetWithTheCodeRequestsValueOnce) {
    auto &account = standIn.addAccount(kPhone, kPassword);
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    LoginContentView *form = controller->loginView();
    typeInto(form->phoneInputView()->inputView(), kPhone);
    click(form->passwordInputView()->forgetPasswdBtn());

    ForgetPasswordContentView *forget = controller->forgetView();
    ASSERT_TRUE(forget->isVisible());
    EXPECT_EQ(forget->phoneInputView()->phone(), kPhone);
    screenshot(QStringLiteral("forgot-password"));
    click(forget->smsView()->sendBtn());
    ASSERT_TRUE(waitForToast(QStringLiteral("Sent successfully!")));
    EXPECT_EQ(ownMembers(onlyRequest(QStringLiteral("sendCode"))),
              (QVariantMap{{QStringLiteral("phone"), kPhone},
                           {QStringLiteral("areaCode"), QStringLiteral("86")},
                           {QStringLiteral("type"), 1},
                           {QStringLiteral("operationType"), 2}}));
    ASSERT_TRUE(forget->encoderCode());

    ASSERT_TRUE(waitForNoHud());
    ASSERT_TRUE(RealKeyboard::type(standIn.smsCode()));
    typeInto(forget->newPasswdInputView()->secureInputView(), QStringLiteral("n3w-secret"));
    typeInto(forget->confirmPasswdInputView()->secureInputView(), QStringLiteral("n3w-secret"));
    ASSERT_TRUE(forget->sureBtn()->isEnabled());
    screenshot(QStringLiteral("forgot-password-filled"));
    const QString encoder = *forget->encoderCode();
    click(forget->sureBtn());
    ASSERT_TRUE(waitForToast(QStringLiteral("Reset successful!")));
    EXPECT_EQ(ownMembers(onlyRequest(QStringLiteral("forget"))),
              (QVariantMap{{QStringLiteral("phone"), kPhone},
                           {QStringLiteral("areaCode"), QStringLiteral("86")},
                           {QStringLiteral("password"), QStringLiteral("n3w-secret")},
                           {QStringLiteral("secondaryPassword"), QStringLiteral("n3w-secret")},
                           {QStringLiteral("code"), standIn.smsCode()},
                           {QStringLiteral("encoderCode"), encoder}}));
    EXPECT_EQ(account.password, QStringLiteral("n3w-secret"));

    // Back at the login form, this form emptied: a second reset needs a new code.
    ASSERT_TRUE(QTest::qWaitFor([form] { return form->isVisible(); }, 10000));
    EXPECT_TRUE(forget->phoneInputView()->phone().isEmpty());
    EXPECT_TRUE(forget->smsView()->code().isEmpty());
    EXPECT_TRUE(forget->newPasswdInputView()->password().isEmpty());
    EXPECT_FALSE(forget->encoderCode());
    forget->submit();
    EXPECT_TRUE(waitForToast(QStringLiteral("Please enter a valid phone number")));
    EXPECT_EQ(endpoints(), (QStringList{QStringLiteral("areaCode/list"), QStringLiteral("sendCode"),
                                        QStringLiteral("forget")}));
}

} // namespace
} // namespace velmora::test
