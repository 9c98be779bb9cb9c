// The login window as a screen reader finds it, in English and in German: every field and control by its
// role and its name from the string tables, each action doing what a click does; and the slide check, which
// a user who cannot drag slides home from the keyboard or through its value.
#include "LoginWindowFixture.h"
#include "account/login/ForgetPasswordContentView.h"
#include "account/login/LoginContentView.h"
#include "account/login/LoginViewController.h"
#include "account/login/PhoneInputView.h"
#include "account/login/PhoneRegionChooseView.h"
#include "account/login/SMSCodeView.h"
#include "account/login/SegmentControl.h"
#include "account/login/SlideCheckView.h"
#include "support/AccessibleTree.h"
#include "support/FixedLanguage.h"
#include "support/RealKeyboard.h"
#include "widgets/controls/PlainButton.h"

#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace velmora::test {
namespace {

using LoginScreenReader = LoginWindowFixture;

const QString kPhone = QStringLiteral("13912345678");

/// One text in the two languages the tests read.
struct Text {
    QString english;
    QString german;
    [[nodiscard]] QString in(const QString &language) const {
        return language == QStringLiteral("de") ? german : english;
    }
};

TEST_F(LoginScreenReader, EveryFieldAndControlIsFoundByRoleAndNameAndDoesWhatAClickDoes) {
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        SCOPED_TRACE(language.toStdString());
        const FixedLanguage fixed(language);
        standIn.clearRequests();
        LoginViewController *controller = openLoginWindow();
        ASSERT_NE(controller, nullptr);
        QWidget *window = loginWindow();
        const QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->role(), QAccessible::Window);
        EXPECT_EQ(shown->text(QAccessible::Name),
                  Text({QStringLiteral("Login"), QStringLiteral("Anmelden")}).in(language));

        // The fields of each form, named for what they hold (the placeholder is only their description).
        const Text password{QStringLiteral("Password"), QStringLiteral("Passwort")};
        const Text code{QStringLiteral("Verification code"), QStringLiteral("Bestätigungscode")};
        const Text newPassword{QStringLiteral("New Password"), QStringLiteral("Neues Passwort")};
        const Text confirm{QStringLiteral("Confirm password"), QStringLiteral("Passwort bestätigen")};
        struct Form {
            const char *name;
            std::function<void()> show;
            QList<Text> fields;
        };
        const Form forms[] = {
            {"login", [controller] { controller->showLoginView(); }, {password}},
            {"forgotten password",
             [controller] { controller->showForgetPasswordView(); },
             {code, newPassword, confirm}},
            {"set password",
             [controller] { controller->showSetPasswordView(kPhone, PhoneRegion()); },
             {newPassword, confirm}},
            {"register", [controller] { controller->showRegisterView(); }, {}},
        };
        for (const Form &form : forms) {
            SCOPED_TRACE(form.name);
            form.show();
            for (const Text &field : form.fields) {
                EXPECT_NE(findAccessible(window, QAccessible::EditableText, field.in(language)), nullptr)
                    << describeAccessibleTree(window).toStdString();
            }
        }

        // The controls that draw themselves, each pressed as a screen reader presses it.
        LoginContentView *login = controller->loginView();
        ForgetPasswordContentView *forget = controller->forgetView();
        ASSERT_TRUE(QTest::qWaitFor(
            [login] {
                const QMenu *menu = login->phoneInputView()->regionView()->menu();
                return menu != nullptr && !menu->isEmpty();
            },
            10000));
        const Text back{QStringLiteral("Back"), QStringLiteral("Zurück")};
        struct Control {
            const char *name;
            std::function<void()> show;
            QAccessible::Role role;
            Text text;
            std::function<bool()> pressed;
        };
        const Control controls[] = {
            {"region list",
             [controller] { controller->showLoginView(); },
             QAccessible::ButtonMenu,
             {QStringLiteral("Country or region"), QStringLiteral("Land oder Region")},
             [login] {
                 QMenu *menu = login->phoneInputView()->regionView()->menu();
                 const bool open = QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000);
                 menu->hide();
                 return open;
             }},
            {"code request",
             [controller, forget] {
                 controller->showForgetPasswordView();
                 forget->setPhone(kPhone);
             },
             QAccessible::Button,
             {QStringLiteral("Send verification code"), QStringLiteral("Code senden")},
             [this] {
                 return QTest::qWaitFor(
                     [this] { return standIn.requests(QStringLiteral("sendCode")).size() == 1; }, 10000);
             }},
            {"back from the forgotten password", [controller] { controller->showForgetPasswordView(); },
             QAccessible::Button, back, [login] { return login->isVisible(); }},
            {"back from the registration", [controller] { controller->showRegisterView(); },
             QAccessible::Button, back, [login] { return login->isVisible(); }},
            {"close",
             [controller] { controller->showLoginView(); },
             QAccessible::Button,
             {QStringLiteral("Close"), QStringLiteral("Schließen")},
             [this] { return QTest::qWaitFor([this] { return host->windows.loginWc() == nullptr; }, 5000); }},
        };
        for (const Control &control : controls) {
            SCOPED_TRACE(control.name);
            ASSERT_TRUE(waitForNoHud());
            control.show();
            QAccessibleInterface *element = findAccessible(window, control.role, control.text.in(language));
            ASSERT_NE(element, nullptr) << describeAccessibleTree(window).toStdString();
            EXPECT_TRUE(pressAccessible(element));
            EXPECT_TRUE(control.pressed());
        }
    }
}

TEST_F(LoginScreenReader, TheSlideCheckIsASliderThatTheKeyboardAndItsValueSlideHome) {
    // In German, so that its name and value are seen to come from the string tables.
    const FixedLanguage german(QStringLiteral("de"));
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    QWidget *window = loginWindow();
    LoginContentView *form = controller->loginView();
    SlideCheckView *check = form->slideCheckView();
    click(form->segmentView()->buttons().at(1));
    ASSERT_TRUE(check->isVisible());

    // Disabled while the phone is not valid: no press, no step, and Tab passes it by.
    QAccessibleInterface *slider =
        findAccessible(window, QAccessible::Slider, QStringLiteral("Zum Bestätigen schieben"));
    ASSERT_NE(slider, nullptr) << describeAccessibleTree(window).toStdString();
    QAccessibleValueInterface *value = slider->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(slider->state().disabled);
    EXPECT_FALSE(pressAccessible(slider));
    EXPECT_EQ(check->focusPolicy(), Qt::NoFocus);

    typeInto(form->phoneInputView()->inputView(), kPhone);
    ASSERT_TRUE(check->isCheckEnabled());
    EXPECT_FALSE(slider->state().disabled);
    EXPECT_EQ(value->currentValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 100);
    EXPECT_EQ(slider->text(QAccessible::Value), QStringLiteral("Zum Bestätigen schieben"));
    // Part of the way is no value of its own: the knob would slide back.
    value->setCurrentValue(50);
    EXPECT_FALSE(check->checkSuccess());
    // Reached by Tab from the phone field, past the field's own buttons.
    for (int tabs = 0; tabs < 4 && !check->hasFocus(); ++tabs) {
        const QWidget *before = QApplication::focusWidget();
        ASSERT_TRUE(RealKeyboard::key(QStringLiteral("Tab")));
        ASSERT_TRUE(QTest::qWaitFor([before] { return QApplication::focusWidget() != before; }, 5000));
    }
    ASSERT_TRUE(check->hasFocus());
    screenshot(QStringLiteral("slide-check-focused"));
    // Left arrow is no way home.
    ASSERT_TRUE(RealKeyboard::key(QStringLiteral("Left")));
    EXPECT_FALSE(check->checkSuccess());

    struct Way {
        const char *name;
        std::function<void()> slide;
    };
    const Way ways[] = {
        {"Right", [] { ASSERT_TRUE(RealKeyboard::key(QStringLiteral("Right"))); }},
        {"End", [] { ASSERT_TRUE(RealKeyboard::key(QStringLiteral("End"))); }},
        {"Space", [] { ASSERT_TRUE(RealKeyboard::key(QStringLiteral("space"))); }},
        {"its value set to the end", [value] { value->setCurrentValue(100); }},
        {"its press", [slider] { EXPECT_TRUE(pressAccessible(slider)); }},
        {"its increase",
         [slider] { slider->actionInterface()->doAction(QAccessibleActionInterface::increaseAction()); }},
    };
    qsizetype requested = 0;
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(waitForNoHud());
        check->setCheckEnabled(true);
        check->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([check] { return check->hasFocus(); }, 5000));
        way.slide();
        // What a drag to the end does: the check succeeds, the code row shows and a code is asked for.
        ASSERT_TRUE(QTest::qWaitFor([check] { return check->checkSuccess(); }, 5000));
        EXPECT_EQ(value->currentValue().toDouble(), 100);
        EXPECT_EQ(slider->text(QAccessible::Value), QStringLiteral("✓ Erfolgreich bestätigt"));
        EXPECT_TRUE(form->smsView()->isVisible());
        ++requested;
        ASSERT_TRUE(QTest::qWaitFor(
            [this, requested] { return standIn.requests(QStringLiteral("sendCode")).size() == requested; },
            10000));
        // Home once: nothing more to press.
        EXPECT_FALSE(pressAccessible(slider));
    }
    settleTransfers(*session, *store);
    EXPECT_EQ(standIn.requests(QStringLiteral("sendCode")).size(), requested);
}

} // namespace
} // namespace velmora::test
