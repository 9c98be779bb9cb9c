// The input rows of the login window's forms, each on its own, through real input where the user's hand
// matters: the phone and code filters, the password's eye, the tabs, the slide check and the consent box.
#include "LoginWindowFixture.h"
#include "account/login/AgreementTextView.h"
#include "account/login/AgreementView.h"
#include "account/login/ForgetPasswordContentView.h"
#include "account/login/LoginContentView.h"
#include "account/login/LoginViewController.h"
#include "account/login/PasswordInputView.h"
#include "account/login/PhoneInputView.h"
#include "account/login/SMSCodeInputView.h"
#include "account/login/SMSCodeView.h"
#include "account/login/SegmentControl.h"
#include "account/login/SlideArrowView.h"
#include "account/login/SlideCheckView.h"
#include "foundation/defaults/KXUserDefaults.h"
#include "platform/core/Services.h"
#include "support/RealKeyboard.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/geometry/FrameStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QSettings>
#include <QTest>
#include <QTextBlock>

namespace velmora::test {
namespace {

using LoginRows = LoginWindowFixture;

TEST(LoginRowRules, APhoneIsValidByTheRulesOfItsRegion) {
    const PhoneRegion china = PhoneRegion::defaultRegion();
    const PhoneRegion us{QStringLiteral("US"), QStringLiteral("1"), QStringLiteral("United States"), {}};
    struct Case {
        const char *phone;
        bool inChina;
        bool elsewhere;
    };
    const Case cases[] = {
        {"13912345678", true, true}, {"12912345678", false, true},       {"1391234567", false, true},
        {"12345678", false, true},   {"1234567", false, true},           {"123456", false, false},
        {"", false, false},          {"1234567890123456", false, false},
    };
    for (const Case &c : cases) {
        const QString phone = QString::fromLatin1(c.phone);
        EXPECT_EQ(PhoneInputView::isValid(phone, china), c.inChina) << c.phone;
        EXPECT_EQ(PhoneInputView::isValid(phone, us), c.elsewhere) << c.phone;
    }
    EXPECT_EQ(PhoneInputView::filtered(QStringLiteral("12-34 ab5\u0666")), QStringLiteral("12345\u0666"));
    EXPECT_EQ(PhoneInputView::filtered(QString(20, QLatin1Char('9'))), QString(15, QLatin1Char('9')));
    EXPECT_EQ(SMSCodeInputView::filtered(QStringLiteral("12a3 456789")), QStringLiteral("123456"));
}

TEST_F(LoginRows, ThePhoneAndCodeFieldsKeepDigitsOfWhatIsTypedOrPasted) {
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    LoginContentView *form = controller->loginView();
    PhoneInputView *phone = form->phoneInputView();
    QStringList reported;
    int cleared = 0;
    phone->setInputHandler([&reported](const QString &text, bool) { reported << text; });
    phone->setClearHandler([&cleared] { ++cleared; });

    typeInto(phone->inputView(), QStringLiteral("139-1234 abc5678"));
    EXPECT_EQ(phone->phone(), QStringLiteral("13912345678"));
    EXPECT_EQ(reported.last(), QStringLiteral("13912345678"));
    QApplication::clipboard()->setText(QStringLiteral("+86 (0)99999999999999999"));
    ASSERT_TRUE(RealKeyboard::key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(RealKeyboard::key(QStringLiteral("ctrl+v")));
    EXPECT_EQ(phone->phone(), QStringLiteral("860999999999999"));

    // The clear button empties the field and says so, but reports no new text.
    const qsizetype reports = reported.size();
    click(phone->clearBtn());
    EXPECT_TRUE(phone->phone().isEmpty());
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(reported.size(), reports);

    controller->showForgetPasswordView();
    SMSCodeView *code = controller->forgetView()->smsView();
    typeInto(code->inputView()->inputView(), QStringLiteral("12a3 4567"));
    EXPECT_EQ(code->code(), QStringLiteral("123456"));
}

TEST_F(LoginRows, TheEyeCarriesThePasswordBetweenItsTwoFields) {
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    PasswordInputView *row = controller->loginView()->passwordInputView();
    QStringList reported;
    row->setInputHandler([&reported](const QString &text) { reported << text; });
    EXPECT_EQ(row->secureInputView()->placeholderText(), QStringLiteral("Please enter password"));
    EXPECT_FALSE(row->forgetPasswdBtn()->isHidden());

    typeInto(row->secureInputView(), QStringLiteral("abc"));
    click(row->eyeBtn());
    EXPECT_TRUE(row->secureInputView()->isHidden());
    EXPECT_EQ(row->inputView()->text(), QStringLiteral("abc"));
    ASSERT_TRUE(RealKeyboard::type(QStringLiteral("d")));
    EXPECT_EQ(row->password(), QStringLiteral("abcd"));
    EXPECT_EQ(reported, (QStringList{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc"),
                                     QStringLiteral("abcd")}));
    click(row->eyeBtn());
    EXPECT_FALSE(row->secureInputView()->isHidden());
    EXPECT_EQ(row->secureInputView()->text(), QStringLiteral("abcd"));

    // Another model changes the placeholder and the link, never the text; clearing hides the password again.
    click(row->eyeBtn());
    const double linkedWidth = FrameStore::frame(row->inputView()).width();
    row->setInputModel(PasswordInputModel::set);
    row->layoutSubtreeIfNeeded();
    EXPECT_TRUE(row->forgetPasswdBtn()->isHidden());
    EXPECT_GT(FrameStore::frame(row->inputView()).width(), linkedWidth);
    EXPECT_EQ(FrameStore::frame(row->inputView()).right(), FrameStore::frame(row->eyeBtn()).x() - 10);
    EXPECT_EQ(row->password(), QStringLiteral("abcd"));
    row->clear();
    EXPECT_TRUE(row->password().isEmpty());
    EXPECT_TRUE(row->inputView()->isHidden());
    EXPECT_FALSE(row->eyeBtn()->isChecked());
}

TEST_F(LoginRows, TheTabsSelectOnlyATabThatIsThereAndNew) {
    SegmentControl tabs;
    tabs.resize(400, 40);
    QList<qint64> clicked;
    tabs.setClickHandler([&clicked](qint64 index) { clicked << index; });
    tabs.setTitles({QStringLiteral("One"), QStringLiteral("Two")});
    tabs.layoutSubtreeIfNeeded();
    const QRectF first = FrameStore::frame(tabs.buttons().at(0));
    const QRectF second = FrameStore::frame(tabs.buttons().at(1));
    EXPECT_EQ(second.x() - first.right(), 30);
    EXPECT_NEAR(first.x() - 0, 400 - second.right(), 1);
    EXPECT_EQ(FrameStore::frame(tabs.lineView()), QRectF(first.x(), first.bottom() + 6, first.width(), 2));

    for (const qint64 index : {qint64(2), qint64(-1), qint64(0)}) {
        tabs.select(index, false);
    }
    EXPECT_TRUE(clicked.isEmpty());
    tabs.select(1, true);
    EXPECT_EQ(clicked, QList<qint64>{1});
    // The line slides over.
    static_cast<void>(
        QTest::qWaitFor([&] { return FrameStore::frame(tabs.lineView()).x() == second.x(); }, 3000));
    EXPECT_EQ(FrameStore::frame(tabs.lineView()).x(), second.x());
    tabs.setTitles({QStringLiteral("Only")});
    EXPECT_EQ(tabs.selectedIndex(), 0);
    EXPECT_EQ(clicked, QList<qint64>{1});
}

TEST_F(LoginRows, TheSlideCheckSucceedsOnceAtTheEndAndOtherwiseSlidesBack) {
    LoginViewController *controller = openLoginWindow();
    ASSERT_NE(controller, nullptr);
    LoginContentView *form = controller->loginView();
    click(form->segmentView()->buttons().at(1));
    SlideCheckView *check = form->slideCheckView();
    int succeeded = 0;
    check->setCheckSuccessHandler([&succeeded] { ++succeeded; });
    const QPoint windowAt = loginWindow()->pos();

    // Disabled: the knob stays, and the window does not move either.
    drag(check->slideView(), 200);
    EXPECT_EQ(FrameStore::frame(check->slideView()).x(), 1);
    EXPECT_EQ(loginWindow()->pos(), windowAt);

    check->setCheckEnabled(true);
    EXPECT_EQ(FrameStore::frame(check->slideView()).size(), QSizeF(38, 38));
    drag(check->slideView(), 150);
    ASSERT_TRUE(QTest::qWaitFor([check] { return FrameStore::frame(check->slideView()).x() == 1; }, 2000));
    EXPECT_EQ(FrameStore::frame(check->bgView()).width(), 0);
    EXPECT_EQ(succeeded, 0);

    passSlideCheck(check);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(check->checkSuccess());
    EXPECT_TRUE(check->slideView()->isHidden());
    EXPECT_EQ(FrameStore::frame(check->bgView()).width(), check->width());
    drag(check, 50);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(loginWindow()->pos(), windowAt);

    // Any write of the switch starts the check afresh.
    check->setCheckEnabled(true);
    EXPECT_FALSE(check->checkSuccess());
    EXPECT_EQ(FrameStore::frame(check->slideView()).x(), 1);
    EXPECT_EQ(FrameStore::frame(check->bgView()).width(), 0);
}

TEST_F(LoginRows, ConsentIsKeptAndItsLinksLeadToTheMakersPages) {
    {
        AgreementView agreement;
        EXPECT_FALSE(agreement.isChecked());
        agreement.checkBtn()->click();
        EXPECT_TRUE(agreement.isChecked());
        EXPECT_TRUE(KXUserDefaults::shared().boolValue(AgreementView::kCheckedKey));
    }
    AgreementView next;
    EXPECT_TRUE(next.isChecked());
    next.fitToContent();
    const QSizeF text = next.textView()->textSize();
    EXPECT_EQ(FrameStore::frame(&next).width(), next.checkBtn()->sizeHint().width() + 5 + text.width());

    QSettings settings(Services::filePath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("pages/website"), QStringLiteral("https://velmora.example/"));
    settings.sync();
    next.textView()->loadAgreementText();
    QStringList links;
    for (QTextBlock block = next.textView()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor()) {
                links << it.fragment().text() + QLatin1Char(' ') + it.fragment().charFormat().anchorHref();
            }
        }
    }
    EXPECT_EQ(links, (QStringList{QStringLiteral("Privacy Policy https://velmora.example/Privacy.html"),
                                  QStringLiteral("Terms of Use https://velmora.example/Terms.html")}));
}

} // namespace
} // namespace velmora::test
