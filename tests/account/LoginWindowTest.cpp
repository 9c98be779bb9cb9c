// The login window itself: where its picture and forms stand, how they switch, that it stays light on a
// dark desktop, what it fills in from the remembered sign-in, and what its untitled controls are called.
#include "LoginWindowFixture.h"
#include "account/login/AgreementView.h"
#include "account/login/ForgetPasswordContentView.h"
#include "account/login/LoginContentView.h"
#include "account/login/LoginViewController.h"
#include "account/login/PasswordInputView.h"
#include "account/login/PhoneInputView.h"
#include "account/login/PhoneRegionChooseView.h"
#include "account/login/RegisterContentView.h"
#include "account/login/SegmentControl.h"
#include "account/login/SetPasswordContentView.h"
#include "account/login/SlideCheckView.h"
#include "support/FixedAppearance.h"
#include "support/FixedLanguage.h"
#include "support/Windows.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/geometry/FrameStore.h"
#include "widgets/image/ImageView.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <memory>

namespace velmora::test {
namespace {

using LoginWindow = LoginWindowFixture;

TEST_F(LoginWindow, EveryFormStandsInItsPlaceAndStaysLightOnADarkDesktop) {
    const FixedAppearance dark(ColorScheme::Dark);
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(loginWindow()->size(), QSize(800, 500));
    EXPECT_EQ(FrameStore::frame(controller->imageView()), QRectF(0, 0, 300, 500));
    EXPECT_EQ(controller->imageView()->imageScaling(), ImageScaling::AxesIndependently);

    struct Case {
        QString name;
        QWidget *form;
        QRectF frame;
        std::function<void()> show;
    };
    const Case cases[] = {
        {QStringLiteral("form-login"),
         controller->loginView(),
         {350, 75, 400, 350},
         [controller] { controller->showLoginView(); }},
        {QStringLiteral("form-forgot-password"),
         controller->forgetView(),
         {350, 50, 400, 400},
         [controller] { controller->showForgetPasswordView(); }},
        {QStringLiteral("form-set-password"),
         controller->setPasswordView(),
         {350, 100, 400, 300},
         [controller] { controller->showSetPasswordView(QStringLiteral("13912345678"), PhoneRegion()); }},
        {QStringLiteral("form-register"),
         controller->registerView(),
         {350, 125, 400, 250},
         [controller] { controller->showRegisterView(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        c.show();
        static_cast<void>(QTest::qWaitFor([&] { return FrameStore::frame(c.form) == c.frame; }, 3000));
        EXPECT_EQ(FrameStore::frame(c.form), c.frame);
        for (const Case &other : cases) {
            EXPECT_EQ(other.form->isVisible(), other.form == c.form);
        }
        EXPECT_FALSE(WidgetTheme::share().isDark(c.form));
        const QImage drawn = controller->grab().toImage();
        EXPECT_EQ(QColor(drawn.pixel(780, 480)), QColor(Qt::white));
        screenshot(c.name);
    }
    EXPECT_EQ(controller->setPasswordView()->phone(), QStringLiteral("13912345678"));
}

/// The darkest fully drawn pixel of the widget: about the colour its text is painted in.
QColor textColour(QWidget *widget) {
    const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QColor darkest(Qt::white);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = QColor::fromRgba(drawn.pixel(x, y));
            if (pixel.alpha() == 255 && pixel.lightness() < darkest.lightness()) {
                darkest = pixel;
            }
        }
    }
    return darkest;
}

// What the user types reads as the form's other text, dark on the white form, whatever the desktop's scheme
// was when the form was made.
TEST_F(LoginWindow, TypedTextIsTheFormsTextColourOnALightAndADarkDesktop) {
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        const bool dark = scheme == ColorScheme::Dark;
        SCOPED_TRACE(dark ? "dark" : "light");
        const FixedAppearance desktop(scheme);
        LoginViewController *controller = openLoginWindow();
        ASSERT_NE(controller, nullptr);
        LoginContentView *form = controller->loginView();
        const QColor expected = controller->palette().color(QPalette::Text);
        ASSERT_LT(expected.lightness(), 100);
        typeInto(form->phoneInputView()->inputView(), QStringLiteral("13912345678"));
        typeInto(form->passwordInputView()->secureInputView(), QStringLiteral("secret"));
        drawNow();
        for (QWidget *field : {static_cast<QWidget *>(form->phoneInputView()->inputView()),
                               static_cast<QWidget *>(form->passwordInputView()->secureInputView())}) {
            EXPECT_EQ(field->palette().color(QPalette::Text).name(), expected.name())
                << field->metaObject()->className();
            // Glyphs come out a little darker than their pen; the dark scheme's text is light grey.
            EXPECT_NEAR(textColour(field).lightness(), expected.lightness(), 40)
                << field->metaObject()->className();
        }
        screenshot(dark ? QStringLiteral("typed-dark") : QStringLiteral("typed-light"));
        loginWindow()->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.loginWc() == nullptr; }, 5000));
    }
}

TEST_F(LoginWindow, TheRememberedSignInIsFilledInAndForgottenWithThePhone) {
    store->save(QStringLiteral("13912345678"), QStringLiteral("kept-pass"));
    settle(*store);
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    LoginContentView *form = controller->loginView();
    ASSERT_TRUE(QTest::qWaitFor([form] { return !form->phone().isEmpty(); }, 10000));
    EXPECT_EQ(form->passwordInputView()->password(), QStringLiteral("kept-pass"));
    click(form->segmentView()->buttons().at(1));
    EXPECT_TRUE(form->slideCheckView()->isCheckEnabled());

    click(form->phoneInputView()->clearBtn());
    EXPECT_FALSE(form->slideCheckView()->isCheckEnabled());
    EXPECT_TRUE(form->passwordInputView()->password().isEmpty());
    settle(*store);
    EXPECT_FALSE(keychainItem(service, QStringLiteral("Account")));
    EXPECT_FALSE(keychainItem(service, QStringLiteral("Password")));
}

TEST_F(LoginWindow, ItsControlsWithoutATitleAreNamedInTheUsersLanguage) {
    // Made in German, so that every name is seen to come from the string tables.
    std::unique_ptr<LoginContentView> form;
    {
        const FixedLanguage german(QStringLiteral("de"));
        form = std::make_unique<LoginContentView>();
    }
    const auto name = [](QWidget *control) {
        const QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(control);
        return shown != nullptr ? shown->text(QAccessible::Name) : QString();
    };
    struct Case {
        QWidget *control;
        QString name;
    };
    const Case cases[] = {
        {form->passwordInputView()->eyeBtn(), QStringLiteral("Passwort anzeigen")},
        {form->agreementView()->checkBtn(),
         QStringLiteral("Ich stimme der Datenschutzerklärung und den Nutzungsbedingungen zu")},
        {form->phoneInputView()->inputView(), QStringLiteral("Telefonnummer")},
        {form->phoneInputView()->regionView(), QStringLiteral("Land oder Region")},
        {form->phoneInputView()->clearBtn(), QStringLiteral("Leeren")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(name(c.control), c.name) << c.control->metaObject()->className();
    }
    // The region's button also says which region is chosen.
    ASSERT_TRUE(QTest::qWaitFor(
        [&form] { return !form->phoneInputView()->regionView()->accessibleDescription().isEmpty(); }, 10000));
    EXPECT_EQ(form->phoneInputView()->regionView()->accessibleDescription(),
              form->phoneInputView()->regionView()->titleLabel()->text());
}

} // namespace
} // namespace velmora::test
