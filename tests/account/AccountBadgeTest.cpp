// The account badge, the avatars it shows, and the account windows of the controller that its click opens.
#include "LoginWindowFixture.h"
#include "account/centre/Avatar.h"
#include "account/centre/AvatarView.h"
#include "account/centre/UserHeadView.h"
#include "account/centre/UserWindowController.h"
#include "account/login/LoginViewController.h"
#include "account/service/AvatarLoader.h"
#include "foundation/timing/ManualClock.h"
#include "support/LoopbackHttpServer.h"
#include "support/Windows.h"
#include "widgets/geometry/FrameStore.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include <memory>

namespace velmora::test {
namespace {

using AccountBadge = LoginWindowFixture;

UserInfo user(const QString &nickname, const QString &avatar = {}) {
    return UserInfo(QVariantMap{{QStringLiteral("id"), 7},
                                {QStringLiteral("nickname"), nickname},
                                {QStringLiteral("avatar"), avatar}});
}

QByteArray png(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage filled(QSize size, Qt::GlobalColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

/// Waits until the loader has answered every view that asked for this avatar: a request for the same picture
/// joins the one under way, and is answered after those that came before it.
void waitForAvatarAnswer(const QString &avatar) {
    bool answered = false;
    QObject context;
    const auto done = [&answered](const QImage &) { answered = true; };
    const qsizetype marker = avatar.indexOf(QLatin1String(";base64,"));
    if (marker >= 0) {
        // The loader keeps a decoded picture under the digest of its text.
        const QString payload = avatar.mid(marker + 8);
        const QString key = QString::fromLatin1(
            QCryptographicHash::hash(payload.toUtf8(), QCryptographicHash::Sha256).toHex());
        AvatarLoader::shared().decode(payload.toLatin1(), key, &context, done);
    } else {
        AvatarLoader::shared().load(QUrl(avatar, QUrl::StrictMode), &context, done);
    }
    ASSERT_TRUE(QTest::qWaitFor([&answered] { return answered; }, 10000));
}

/// As after a new start: a store that reads the stored sign-in again, put back whatever happens.
struct Restarted {
    TokenManager &kept;
    std::unique_ptr<TokenManager> store;
    Restarted(TokenManager &kept, const QString &service, Clock *clock = nullptr)
        : kept(kept), store(std::make_unique<TokenManager>(service)) {
        if (clock != nullptr) {
            store->setClock(*clock);
        }
        TokenManager::useShared(store.get());
    }
    ~Restarted() {
        // The login form reads the remembered account from it: the store outlives its keyring jobs.
        settle(*store);
        TokenManager::useShared(&kept);
    }
    Restarted(const Restarted &) = delete;
    Restarted &operator=(const Restarted &) = delete;
};

/// A badge where the preferences window puts it.
struct BadgeWindow {
    QWidget window;
    UserHeadView *badge = new UserHeadView(&window);
    BadgeWindow() {
        window.resize(600, 400);
        FrameStore::setFrame(badge, QRectF(40, 15, 150, 30));
    }
};

TEST_F(AccountBadge, ShowsTheRecordAsPlainTextAndGoesBackToLogin) {
    BadgeWindow shown;
    UserHeadView *badge = shown.badge;
    EXPECT_EQ(badge->nameLabel()->text(), QStringLiteral("Login"));
    EXPECT_TRUE(badge->headView()->isTemplate());

    struct Case {
        QString nickname;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("Ann"), QStringLiteral("Ann")},
        {{}, {}},
        // A server's text is never markup.
        {QStringLiteral("<b>A</b>&amp;"), QStringLiteral("<b>A</b>&amp;")},
    };
    for (const Case &c : cases) {
        host->setUserInfo(user(c.nickname));
        badge->layoutSubtreeIfNeeded();
        EXPECT_EQ(badge->nameLabel()->text(), c.shown);
        EXPECT_EQ(badge->nameLabel()->textFormat(), Qt::PlainText);
        EXPECT_TRUE(badge->headView()->isTemplate());
    }

    // A long name is cut with an ellipsis and never reaches past the badge.
    host->setUserInfo(user(QString(60, QLatin1Char('W'))));
    badge->layoutSubtreeIfNeeded();
    EXPECT_TRUE(badge->nameLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(FrameStore::frame(badge->nameLabel()).x(), 27);
    EXPECT_LE(FrameStore::frame(badge->nameLabel()).width(), 123);

    host->setUserInfo(std::nullopt);
    EXPECT_EQ(badge->nameLabel()->text(), QStringLiteral("Login"));
}

TEST_F(AccountBadge, ThePreferencesWindowFindsItByName) {
    UserHeadView::registerType();
    const QMetaType type = QMetaType::fromName("velmora::UserHeadView*");
    ASSERT_TRUE(type.isValid());
    ASSERT_NE(type.metaObject(), nullptr);
    QWidget page;
    QObject *made = type.metaObject()->newInstance(Q_ARG(QWidget *, &page));
    EXPECT_NE(qobject_cast<UserHeadView *>(made), nullptr);
    EXPECT_EQ(made->parent(), &page);
}

TEST_F(AccountBadge, AClickSignedOutOpensOneLoginWindowAsASheet) {
    BadgeWindow shown;
    ASSERT_TRUE(showAndWait(shown.window));
    click(shown.badge);
    BaseWindowController *first = host->windows.loginWc();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first->window(), 10000));
    EXPECT_EQ(first->window()->parentWidget(), &shown.window);
    EXPECT_EQ(first->window()->windowModality(), Qt::WindowModal);
    screenshot(QStringLiteral("badge-sheet"));

    // A second call shows the same window; once it has closed, the next one is new.
    host->showLogin(nullptr);
    EXPECT_EQ(host->windows.loginWc(), first);
    first->window()->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.loginWc() == nullptr; }, 5000));
    host->showLogin(nullptr);
    ASSERT_NE(host->windows.loginWc(), nullptr);
    EXPECT_EQ(host->windows.loginWc()->window()->parentWidget(), nullptr);
    EXPECT_EQ(host->windows.userWc(), nullptr);
}

TEST_F(AccountBadge, AClickSignedInFetchesTheRecordAndShowsTheUserCentre) {
    signIn();
    BadgeWindow shown;
    ASSERT_TRUE(showAndWait(shown.window));
    click(shown.badge);
    EXPECT_EQ(host->userCentreCalls, 1);
    EXPECT_NE(host->windows.userWc(), nullptr);
    EXPECT_EQ(host->windows.loginWc(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return host->userInfo().has_value(); }, 10000));
    EXPECT_EQ(endpoints(), (QStringList{QStringLiteral("user/refresh"), QStringLiteral("user/getUser")}));
    EXPECT_EQ(shown.badge->nameLabel()->text(), host->userInfo()->nickname);
}

TEST_F(AccountBadge, AClickWhileTheKeyringIsStillAnsweringWaitsForItAWhile) {
    signIn();
    BadgeWindow shown;
    ASSERT_TRUE(showAndWait(shown.window));
    {
        const Restarted restarted(*store, service);
        ASSERT_FALSE(restarted.store->isLoaded());
        // Two clicks before the keyring has answered: one user centre, and no login form for a signed-in
        // user.
        host->showUserCenter(shown.badge);
        host->showUserCenter(shown.badge);
        EXPECT_EQ(host->windows.loginWc(), nullptr);
        EXPECT_EQ(host->windows.userWc(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.userWc() != nullptr; }, 10000));
        EXPECT_TRUE(restarted.store->isLogin());
        EXPECT_EQ(host->windows.loginWc(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return host->userInfo().has_value(); }, 10000));
        EXPECT_EQ(endpoints(), (QStringList{QStringLiteral("user/refresh"), QStringLiteral("user/getUser")}));
        host->windows.clearUserWc();
    }

    // A keyring that does not answer in time: the click decides with what is known, signed out.
    ManualClock clock;
    const Restarted stalled(*store, service, &clock);
    host->showUserCenter(shown.badge);
    clock.advance(AccountWindows::kSignInWait.count() - 1);
    EXPECT_EQ(host->windows.loginWc(), nullptr);
    clock.advance(1);
    EXPECT_NE(host->windows.loginWc(), nullptr);
    EXPECT_EQ(host->windows.userWc(), nullptr);
}

TEST_F(AccountBadge, ALoginFormOpenedForASlowKeyringGivesWayToTheStoredSignIn) {
    signIn();
    BadgeWindow shown;
    ASSERT_TRUE(showAndWait(shown.window));
    // The wait runs out on a clock of the test's, before the keyring has had a chance to answer.
    ManualClock clock;
    {
        const Restarted slow(*store, service, &clock);
        host->showUserCenter(shown.badge);
        clock.advance(AccountWindows::kSignInWait.count());
        ASSERT_NE(host->windows.loginWc(), nullptr);
        EXPECT_FALSE(slow.store->isLoaded());
        EXPECT_EQ(shown.badge->nameLabel()->text(), QStringLiteral("Login"));

        // Then it hands over the sign-in stored before: no form for a signed-in user, but the user centre
        // that the click asked for, and the badge names them.
        ASSERT_TRUE(QTest::qWaitFor([&slow] { return slow.store->isLoaded(); }, 10000));
        EXPECT_TRUE(slow.store->isLogin());
        ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.loginWc() == nullptr; }, 5000));
        ASSERT_NE(host->windows.userWc(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host->windows.userWc()->window(), 10000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return host->userInfo().has_value(); }, 10000));
        EXPECT_EQ(shown.badge->nameLabel()->text(), host->userInfo()->nickname);
        EXPECT_NE(shown.badge->nameLabel()->text(), QStringLiteral("Login"));
        host->windows.clearUserWc();
    }

    // A form that the user has closed meanwhile has taken back the click: the answer brings the record,
    // no window.
    host->setUserInfo(std::nullopt);
    {
        const Restarted slow(*store, service, &clock);
        host->showUserCenter(shown.badge);
        clock.advance(AccountWindows::kSignInWait.count());
        ASSERT_NE(host->windows.loginWc(), nullptr);
        host->windows.loginWc()->window()->close();
        ASSERT_TRUE(QTest::qWaitFor([&slow] { return slow.store->isLoaded(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return host->userInfo().has_value(); }, 10000));
        EXPECT_EQ(host->windows.userWc(), nullptr);
        EXPECT_EQ(host->windows.loginWc(), nullptr);
    }

    // A sign-in made in the form before the keyring answers is the form's own: it stays, and the answer
    // changes nothing.
    host->setUserInfo(std::nullopt);
    standIn.clearRequests();
    const Restarted slow(*store, service, &clock);
    host->showUserCenter(shown.badge);
    clock.advance(AccountWindows::kSignInWait.count());
    ASSERT_NE(host->windows.loginWc(), nullptr);
    slow.store->setToken(QStringLiteral("typed"), QStringLiteral("typed-refresh"), QStringLiteral("7"),
                         false);
    settle(*slow.store);
    EXPECT_NE(host->windows.loginWc(), nullptr);
    EXPECT_EQ(*slow.store->token(), QStringLiteral("typed"));
    EXPECT_FALSE(endpoints().contains(QStringLiteral("user/getUser")));
    if (BaseWindowController *form = host->windows.loginWc()) {
        form->window()->close();
    }
}

TEST_F(AccountBadge, AvatarsOfEveryKindAndThoseThatDoNotDecode) {
    AvatarLoader::shared().clear();
    const QByteArray red = png(filled({40, 20}, Qt::red)).toBase64();
    // Huge in pixels, small on the wire: it must not be decoded.
    const QByteArray huge = png(QImage(12000, 12000, QImage::Format_Mono)).toBase64();
    struct Case {
        QString avatar;
        bool placeholder;
        std::optional<QSize> image;
    };
    const Case cases[] = {
        {{}, true, {}},
        {QStringLiteral("ftp://host/a.png"), true, {}},
        {QStringLiteral("HTTPS://host/a.png"), true, {}},
        {QStringLiteral("data:image/png,abc"), true, {}},
        {QStringLiteral("data:image/png;base64,") + QString::fromLatin1(red), false, QSize(40, 20)},
        {QStringLiteral("data:image/png;base64,!!not base64!!"), false, {}},
        {QStringLiteral("data:image/png;base64,") + QString::fromLatin1(QByteArray("garbage").toBase64()),
         false,
         {}},
        {QStringLiteral("data:image/png;base64,") + QString::fromLatin1(huge), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.avatar.left(40).toStdString());
        ImageView view;
        setAvatar(&view, c.avatar);
        if (c.placeholder) {
            EXPECT_TRUE(view.isTemplate());
            continue;
        }
        EXPECT_TRUE(view.image().isNull());
        if (c.image) {
            ASSERT_TRUE(QTest::qWaitFor([&view] { return !view.image().isNull(); }, 10000));
            EXPECT_EQ(view.image().size(), *c.image);
        } else {
            waitForAvatarAnswer(c.avatar);
            EXPECT_TRUE(view.image().isNull());
        }
    }
    // A large picture is shrunk as it is decoded.
    EXPECT_EQ(AvatarLoader::decodeImage(png(filled({2000, 1000}, Qt::blue))).size(), QSize(512, 256));
}

TEST_F(AccountBadge, AWebAvatarComesWithoutTheTokenAndOnlyTheLatestShows) {
    signIn();
    AvatarLoader::shared().clear();
    LoopbackHttpServer pictures;
    pictures.setResponseBody(png(filled({30, 30}, Qt::green)));
    ImageView view;
    setAvatar(&view, pictures.url(QStringLiteral("/a.png")).toString());
    EXPECT_TRUE(view.isTemplate());
    ASSERT_TRUE(QTest::qWaitFor([&view] { return !view.isTemplate(); }, 10000));
    EXPECT_EQ(view.image().size(), QSize(30, 30));
    ASSERT_EQ(pictures.requests().size(), 1);
    EXPECT_FALSE(pictures.requests().first().headers.contains("token"));

    // Cached: a second view needs no second fetch.
    ImageView again;
    setAvatar(&again, pictures.url(QStringLiteral("/a.png")).toString());
    ASSERT_TRUE(QTest::qWaitFor([&again] { return !again.isTemplate(); }, 10000));
    EXPECT_EQ(pictures.requests().size(), 1);

    // A failed fetch keeps the placeholder; a later avatar wins over an earlier one still on its way.
    pictures.setStatus(404);
    setAvatar(&view, pictures.url(QStringLiteral("/missing.png")).toString());
    setAvatar(&view, {});
    ASSERT_TRUE(pictures.waitForRequests(2));
    waitForAvatarAnswer(pictures.url(QStringLiteral("/missing.png")).toString());
    EXPECT_TRUE(view.isTemplate());
}

} // namespace
} // namespace velmora::test
