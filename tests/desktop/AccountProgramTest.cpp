// The account side of the built program: its badge, a sign-in against the stand-in server through the X
// server's own pointer and keyboard, and the sign-in that lasts across a restart.
#include "account/centre/UserHeadView.h"
#include "account/login/AgreementView.h"
#include "account/login/LoginContentView.h"
#include "account/login/LoginViewController.h"
#include "account/login/PasswordInputView.h"
#include "account/login/PhoneInputView.h"
#include "platform/core/Folders.h"
#include "platform/keychain/Keychain.h"
#include "preferences/RecordingHost.h"
#include "preferences/window/RoundedWindow.h"
#include "preferences/window/SettingWC.h"
#include "settings/ConfigModel.h"
#include "support/AccountStandIn.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "support/RealKeyboard.h"
#include "support/RealPointer.h"
#include "support/ServicesFile.h"
#include "support/Windows.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/window/BaseWindowController.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace test;

const QString kKeychainService = QStringLiteral("app.velmora.Velmora");

/// Where the controls lie in the program's windows: the same windows laid out here, with the same fonts
/// and texts.
class Layout {
public:
    Layout() {
        const RecordingHost host;
        UserHeadView::registerType();
        {
            SettingWC controller;
            EXPECT_TRUE(showAndWait(*controller.window()));
            const auto *badgeView = controller.window()->findChild<UserHeadView *>();
            EXPECT_NE(badgeView, nullptr);
            if (badgeView != nullptr) {
                badge = centreIn(controller.window(), badgeView);
            }
            controller.window()->hide();
        }
        {
            BaseWindowController controller(new LoginViewController, {KXWindowButtonType::close});
            QWidget *window = controller.window();
            EXPECT_TRUE(showAndWait(*window));
            loginSize = window->size();
            const LoginContentView *form =
                qobject_cast<LoginViewController *>(controller.contentViewController())->loginView();
            auto centre = [window](const QWidget *w) { return centreIn(window, w); };
            phone = centre(form->phoneInputView()->inputView());
            password = centre(form->passwordInputView()->secureInputView());
            const QCheckBox *check = form->agreementView()->checkBtn();
            agreement = check->mapTo(window, QPoint(8, check->height() / 2));
            login = centre(form->loginBtn());
            window->hide();
        }
    }

    QPoint badge;
    QSize loginSize;
    QPoint phone;
    QPoint password;
    QPoint agreement;
    QPoint login;
};

class AccountProgramTest : public ProgramFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.listen());
        writeServices({{QStringLiteral("account/server"), standIn.address()}});
        clearKeychain();
        // What an earlier run left in the defaults (the consent, the region) would change the login window.
        QFile::remove(Folders::config() + QStringLiteral("/defaults.plist"));
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        clearKeychain();
        writeServices({});
    }

    /// The program's stored sign-in goes, so that neither an earlier run nor this one leaves any.
    static void clearKeychain() {
        Keychain keychain(kKeychainService);
        int answers = 0;
        const QStringList keys{QStringLiteral("Token"), QStringLiteral("RefreshToken"),
                               QStringLiteral("UserId"), QStringLiteral("Account"),
                               QStringLiteral("Password")};
        for (const QString &key : keys) {
            keychain.remove(key, &keychain, [&answers](const Keychain::Result &) { ++answers; });
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers == keys.size(); }, 30000));
    }
    static std::optional<QString> keychainItem(const QString &key) {
        Keychain keychain(kKeychainService);
        std::optional<Keychain::Result> result;
        keychain.read(key, &keychain, [&result](const Keychain::Result &answer) { result = answer; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
        return result && result->ok() ? std::optional<QString>(result->value) : std::nullopt;
    }

    /// The program's preferences window, once it shows.
    static std::optional<QRect> preferences() {
        const QString window =
            waitForWindow({QStringLiteral("--name"), QStringLiteral("^Velmora Preferences$")}, {}, 15000);
        return window.isEmpty() ? std::nullopt : std::optional(windowArea(window));
    }
    static void click(QPoint global) { RealPointer::click(global); }

    /// Signs in through the program's badge and login window; gives the token that the program then holds.
    QString signInThroughTheBadge(const QProcess &program, const AccountStandIn::Account &account) {
        const std::optional<QRect> window = preferences();
        EXPECT_TRUE(window);
        if (!window) {
            return {};
        }
        // Signed out, the badge opens the login window.
        click(window->topLeft() + layout.badge);
        const QString loginWindow = waitForWindow(
            {QStringLiteral("--pid"), QString::number(program.processId())},
            [this](QRect area) { return area.size() == layout.loginSize; }, 15000);
        EXPECT_FALSE(loginWindow.isEmpty());
        if (loginWindow.isEmpty()) {
            return {};
        }
        // What is typed goes to its fields once it has the keyboard.
        EXPECT_TRUE(waitForKeyboard(loginWindow));
        const std::optional<QRect> login = windowArea(loginWindow);
        click(login->topLeft() + layout.phone);
        EXPECT_TRUE(RealKeyboard::type(account.phone));
        click(login->topLeft() + layout.password);
        EXPECT_TRUE(RealKeyboard::type(account.password));
        click(login->topLeft() + layout.agreement);
        click(login->topLeft() + layout.login);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !standIn.requests(QStringLiteral("user/getUser")).isEmpty(); }, 15000));
        EXPECT_EQ(standIn.requests(QStringLiteral("passwordsVerification")).size(), 1);
        const QString token = standIn.requests(QStringLiteral("user/getUser")).value(0).token();
        EXPECT_FALSE(token.isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return keychainItem(QStringLiteral("Token")) == token; }, 15000));
        // The rest of the sign-in is kept as well before a test ends the program.
        for (const QString &key : {QStringLiteral("RefreshToken"), QStringLiteral("UserId")}) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return keychainItem(key).has_value(); }, 15000))
                << key.toStdString();
        }
        return token;
    }

    const Layout layout;
    AccountStandIn standIn;
};

TEST_F(AccountProgramTest, ASignInThroughTheBadgeLastsAcrossARestart) {
    const auto &account = standIn.addAccount(QStringLiteral("13912345678"), QStringLiteral("s3cret-pass"),
                                             QStringLiteral("Ann"));
    QProcess &first = start();
    const QString token = signInThroughTheBadge(first, account);
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(keychainItem(QStringLiteral("UserId")), QString::number(account.id));

    // A new run reads the sign-in back and asks for the user with it, without signing in again.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(5000));
    standIn.clearRequests();
    start();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !standIn.requests(QStringLiteral("user/getUser")).isEmpty(); }, 20000));
    const AccountStandIn::Request record = standIn.requests(QStringLiteral("user/getUser")).first();
    EXPECT_EQ(record.token(), token);
    EXPECT_EQ(record.queryValue(QStringLiteral("id")), QString::number(account.id));
    EXPECT_TRUE(standIn.requests(QStringLiteral("passwordsVerification")).isEmpty());

    // Still signed in: the badge opens the user centre, not the login window.
    const std::optional<QRect> again = preferences();
    ASSERT_TRUE(again);
    click(again->topLeft() + layout.badge);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !visibleWindows({QStringLiteral("--name"), QStringLiteral("^User Center$")}).isEmpty();
        },
        15000));
}

TEST_F(AccountProgramTest, ASignInThatTheServerEndsIsToldInAToastThenSignedOut) {
    const auto &account = standIn.addAccount(QStringLiteral("13912345679"), QStringLiteral("s3cret-pass"));
    QProcess &first = start();
    ASSERT_FALSE(signInThroughTheBadge(first, account).isEmpty());
    first.kill();
    ASSERT_TRUE(first.waitForFinished(5000));

    // At the next start the server says twice that the sign-in has run out: once before the refresh, once
    // after it.
    standIn.clearRequests();
    standIn.script(QStringLiteral("user/getUser"), AccountStandIn::Answer::envelope(500));
    standIn.script(QStringLiteral("user/getUser"), AccountStandIn::Answer::envelope(10008));
    QProcess &second = start();
    const std::optional<QRect> window = preferences();
    ASSERT_TRUE(window);
    bool toastSeen = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The toast is a window of its own, over the preferences window, until the sign-out.
            for (const QString &id : shownWindows(second.processId())) {
                const QRect frame = windowArea(id);
                toastSeen =
                    toastSeen || (frame.isValid() && frame != *window && window->contains(frame.center()));
            }
            return !standIn.requests(QStringLiteral("exit")).isEmpty();
        },
        20000));
    EXPECT_TRUE(toastSeen);
    EXPECT_EQ(standIn.requests(QStringLiteral("refresh/token")).size(), 1);
    EXPECT_EQ(standIn.requests(QStringLiteral("user/getUser")).size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([] { return !keychainItem(QStringLiteral("Token")).has_value(); }, 15000));
}

} // namespace
} // namespace velmora
