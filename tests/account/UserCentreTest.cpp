// The user centre: reached from the badge through a real sign-in, its cards and catalogue against real
// desktop entries, launching and opening, the account page address, sign-out, and how the window looks.
#include "LoginWindowFixture.h"
#include "account/catalogue/MyAppModel.h"
#include "account/centre/AppsCategoryButton.h"
#include "account/centre/AppsCategoryView.h"
#include "account/centre/AppsIntroduceView.h"
#include "account/centre/AppsViewController.h"
#include "account/centre/MyAppsItem.h"
#include "account/centre/MyAppsView.h"
#include "account/centre/ShortcutFunctionsView.h"
#include "account/centre/UserAppsView.h"
#include "account/centre/UserBoxView.h"
#include "account/centre/UserCenterViewController.h"
#include "account/centre/UserHeadView.h"
#include "account/centre/UserInfoView.h"
#include "account/centre/UserWindowController.h"
#include "account/login/AgreementView.h"
#include "account/login/LoginContentView.h"
#include "account/login/LoginViewController.h"
#include "account/login/PasswordInputView.h"
#include "account/login/PhoneInputView.h"
#include "account/service/API.h"
#include "account/service/AccountRequests.h"
#include "support/AccessibleTree.h"
#include "support/FixedLanguage.h"
#include "support/ForeignProgram.h"
#include "support/InstalledApps.h"
#include "support/LogCapture.h"
#include "support/Photographer.h"
#include "support/RealPointer.h"
#include "support/RecordingOpener.h"
#include "support/ServicesFile.h"
#include "support/Windows.h"
#include "widgets/alert/AlertDialog.h"
#include "widgets/collection/KXCollectionView.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/geometry/FrameStore.h"
#include "widgets/view/ViewLayer.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTest>
#include <QUrlQuery>

namespace velmora::test {
namespace {

class UserCentre : public LoginWindowFixture {
protected:
    void SetUp() override {
        LoginWindowFixture::SetUp();
        apps = std::make_unique<InstalledApps>();
    }
    void TearDown() override {
        host->windows.clearUserWc();
        apps.reset();
        LoginWindowFixture::TearDown();
    }

    /// Opens the user centre as the badge does for a signed-in user, and waits until it is on screen.
    UserCenterViewController *openCentre() {
        host->windows.showUserCentreWindow();
        UserWindowController *controller = host->windows.userWc();
        EXPECT_NE(controller, nullptr);
        if (controller == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(controller->window(), 10000));
        EXPECT_TRUE(QTest::qWaitFor([controller] { return controller->vc()->hasBackground(); }, 20000));
        return controller->vc();
    }

    /// The tile of the grid that shows the row with that name.
    static QWidget *tile(const MyAppsView *panel, const QString &name) {
        for (qint64 i = 0; i < panel->dataArr().size(); ++i) {
            if (panel->dataArr().at(i).name == name) {
                KXCollectionViewItem *item = panel->listView()->collectionView()->item({0, i});
                return item ? item->view() : nullptr;
            }
        }
        return nullptr;
    }

    static QStringList tabTitles(const AppsCategoryView *bar) {
        QStringList titles;
        for (const AppsCategoryButton *tab : bar->buttons()) {
            titles << tab->titleLabel()->text();
        }
        return titles;
    }

    std::unique_ptr<InstalledApps> apps;
};

UserInfo user(qint64 id, const QString &nickname) {
    return UserInfo(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("nickname"), nickname}});
}

TEST_F(UserCentre, FromTheBadgeThroughSignInToTheCentreAndSignOut) {
    const QString phone = QStringLiteral("13912345678");
    const QString password = QStringLiteral("s3cret-pass");
    const auto &account = standIn.addAccount(phone, password, QStringLiteral("Ann"));
    QWidget preferences;
    preferences.resize(600, 400);
    auto *badge = new UserHeadView(&preferences);
    FrameStore::setFrame(badge, QRectF(40, 15, 150, 30));
    ASSERT_TRUE(showAndWait(preferences));

    // Signed out, the badge leads to the login window.
    click(badge);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return loginWindow() != nullptr && loginWindow()->isVisible(); }, 10000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loginWindow(), 10000));
    LoginContentView *form = host->windows.loginViewController()->loginView();
    form->agreementView()->setChecked(true);
    typeInto(form->phoneInputView()->inputView(), phone);
    typeInto(form->passwordInputView()->secureInputView(), password);
    click(form->loginBtn());
    ASSERT_TRUE(waitForToast(QStringLiteral("Login successful!")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.loginWc() == nullptr; }, 10000));
    ASSERT_TRUE(
        QTest::qWaitFor([badge] { return badge->nameLabel()->text() == QStringLiteral("Ann"); }, 10000));
    EXPECT_EQ(host->windows.userWc(), nullptr);

    // Signed in, it leads to the user centre, which shows the user.
    click(badge);
    ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.userWc() != nullptr; }, 10000));
    UserWindowController *centre = host->windows.userWc();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(centre->window(), 10000));
    ASSERT_TRUE(QTest::qWaitFor([centre] { return centre->vc()->hasBackground(); }, 20000));
    UserInfoView *card = centre->vc()->userInfoView();
    ASSERT_TRUE(
        QTest::qWaitFor([card] { return card->nameLabel()->text() == QStringLiteral("Ann"); }, 10000));
    EXPECT_EQ(card->idLabel()->text(), QStringLiteral("ID · ") + QString::number(account.id));
    screenshot(QStringLiteral("user-centre-signed-in"));
    settle(*store);
    ASSERT_TRUE(keychainItem(service, QStringLiteral("Token")).has_value());

    // Sign-out asks first; "Cancel" changes nothing.
    ShortcutFunctionsView *actions = centre->vc()->shortcutFuncsView();
    auto signOutRow = [actions] { return actions->listView()->collectionView()->item({0, 1})->view(); };
    click(signOutRow());
    AlertDialog *alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    click(alert->buttons().at(1));
    QTest::qWait(300); // kept fixed: what is shown is that nobody is signed out
    EXPECT_TRUE(store->isLogin());
    EXPECT_NE(host->windows.userWc(), nullptr);

    standIn.clearRequests();
    click(signOutRow());
    alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    click(alert->buttons().at(0));
    ASSERT_TRUE(waitForToast(QStringLiteral("Logged out successfully!")));
    const QPointer<QWidget> window(centre->window());
    ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.userWc() == nullptr; }, 10000));
    ASSERT_TRUE(
        QTest::qWaitFor([badge] { return badge->nameLabel()->text() == QStringLiteral("Login"); }, 10000));
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    settle(*store);
    EXPECT_EQ(endpoints(), QStringList{QStringLiteral("exit")});
    EXPECT_FALSE(store->isLogin());
    EXPECT_EQ(host->userInfo(), std::nullopt);
    for (const char *key : {"Token", "RefreshToken", "UserId"}) {
        EXPECT_EQ(keychainItem(service, QString::fromLatin1(key)), std::nullopt) << key;
    }
}

TEST_F(UserCentre, AnInstalledEntryMovesItsRowAndStartsOnceAndOtherRowsOpenTheirPage) {
    signIn();
    host->setUserInfo(user(1024, QStringLiteral("Ann")));
    RecordingOpener opener;
    const InstalledApps::Recorder gimp = apps->recorder(QStringLiteral("gimp-stand-in"));
    UserCenterViewController *page = openCentre();
    ASSERT_NE(page, nullptr);
    MyAppsView *panel = page->myAppsView();
    EXPECT_EQ(page->installedAppsView()->value(), 0);
    EXPECT_EQ(page->installedAppsView()->maximum(), 26);
    EXPECT_EQ(tabTitles(panel->categoryView()),
              (QStringList{QStringLiteral("All 26"), QStringLiteral("Purchased 0"),
                           QStringLiteral("Installed 0"), QStringLiteral("Not Installed 26")}));

    // Installed while the window is open: it shows once the window is active again.
    apps->install(QStringLiteral("gimp"), gimp.exec);
    QWidget other;
    other.resize(200, 100);
    ASSERT_TRUE(showAndWait(other));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 10000));
    page->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->installedAppsView()->value() == 1; }, 10000));
    EXPECT_EQ(page->activatedAppsView()->value(), 0);
    EXPECT_EQ(page->installedAppsView()->progressLabel()->text(), QStringLiteral("3%"));
    EXPECT_EQ(tabTitles(panel->categoryView()).at(2), QStringLiteral("Installed 1"));
    ASSERT_FALSE(panel->dataArr().isEmpty());
    EXPECT_EQ(panel->dataArr().first().name, QStringLiteral("GIMP"));
    auto *first = static_cast<MyAppsItem *>(panel->listView()->collectionView()->item({0, 0}));
    EXPECT_TRUE(first->installedLabel()->isVisibleTo(first->view()));
    EXPECT_FALSE(first->noneLabel()->isVisibleTo(first->view()));

    // Opening, focusing and reloading opened and started nothing.
    page->reloadData();
    QTest::qWait(300); // kept fixed: what is shown is that nothing is opened or started
    EXPECT_TRUE(opener.opened().isEmpty());
    EXPECT_EQ(gimp.starts(), 0);
    screenshot(QStringLiteral("user-centre-installed"));

    // The Installed tab keeps that row alone.
    click(panel->categoryView()->buttons().at(2));
    ASSERT_EQ(panel->dataArr().size(), 1);
    click(panel->categoryView()->buttons().at(0));
    ASSERT_EQ(panel->dataArr().size(), 26);

    click(tile(panel, QStringLiteral("GIMP")));
    ASSERT_TRUE(QTest::qWaitFor([&gimp] { return gimp.starts() == 1; }, 10000));
    QWidget *inkscape = tile(panel, QStringLiteral("Inkscape"));
    ASSERT_NE(inkscape, nullptr);
    click(inkscape);
    EXPECT_EQ(opener.waitForOpened(1), QStringList{QStringLiteral("https://inkscape.org/")});
    // The same tile again opens the page again.
    click(inkscape);
    EXPECT_EQ(opener.waitForOpened(2).size(), 2);
    QTest::qWait(300); // kept fixed: what is shown is that nothing more starts
    EXPECT_EQ(gimp.starts(), 1);
    // The pointer rests on the tile: it is lifted, whole.
    EXPECT_TRUE(QTest::qWaitFor(
        [inkscape] { return static_cast<UserBoxView *>(inkscape)->liftProgress() == 1; }, 5000));
    screenshot(QStringLiteral("user-centre-tile-lifted"));
}

TEST_F(UserCentre, TheAccountPageAddressIsEncodedAndNeverLogged) {
    writeServices({{QStringLiteral("account/server"), standIn.address()},
                   {QStringLiteral("account/centre"), QStringLiteral("https://centre.example")}});
    EXPECT_EQ(UserCenter::homeAddress(QStringLiteral("a&b=c+d/é"), QStringLiteral("12&x=1")),
              QStringLiteral("https://centre.example/home?t=a%26b%3Dc%2Bd%2F%C3%A9&u=12%26x%3D1"));

    signIn();
    host->setUserInfo(user(1024, QStringLiteral("Ann")));
    RecordingOpener opener;
    LogCapture log;
    UserCenterViewController *page = openCentre();
    ASSERT_NE(page, nullptr);
    click(page->userInfoView()->editBtn());
    const QStringList opened = opener.waitForOpened(1);
    ASSERT_EQ(opened.size(), 1);
    const QUrl address(opened.first());
    EXPECT_EQ(address.toString(QUrl::RemoveQuery), QStringLiteral("https://centre.example/home"));
    const QUrlQuery query(address);
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded),
              (QList<std::pair<QString, QString>>{{QStringLiteral("t"), *store->token()},
                                                  {QStringLiteral("u"), QStringLiteral("1024")}}));
    // The quick action opens the same page.
    click(page->shortcutFuncsView()->listView()->collectionView()->item({0, 0})->view());
    EXPECT_EQ(opener.waitForOpened(2).value(1), opened.first());
    EXPECT_FALSE(log.all().contains(*store->token()));

    // The device line names this computer's own system.
    const QString line = page->userInfoView()->dateLabel()->text();
    EXPECT_TRUE(line.endsWith(QStringLiteral(", ") + QSysInfo::prettyProductName())) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("MacOS")));
    QFile osRelease(QStringLiteral("/etc/os-release"));
    if (osRelease.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(osRelease.readAll());
        const qsizetype at = text.indexOf(QStringLiteral("PRETTY_NAME=\""));
        if (at >= 0) {
            const qsizetype from = at + 13;
            EXPECT_TRUE(line.contains(text.mid(from, text.indexOf(QLatin1Char('"'), from) - from)));
        }
    }

    // Without the page's address each of the two says so over the user centre, and opens nothing.
    writeServices({{QStringLiteral("account/server"), standIn.address()}});
    for (const QWidget *control :
         {static_cast<QWidget *>(page->userInfoView()->editBtn()),
          page->shortcutFuncsView()->listView()->collectionView()->item({0, 0})->view()}) {
        click(control);
        EXPECT_TRUE(waitForToast(QStringLiteral("The address of this page is not set")));
        screenshot(QStringLiteral("user-centre-no-page-address"));
        ASSERT_TRUE(waitForNoHud());
    }
    EXPECT_EQ(opener.opened().size(), 2);

    // Without a token nothing is opened, and nothing is said.
    store->deleteToken();
    settle(*store);
    click(page->userInfoView()->editBtn());
    QTest::qWait(300); // kept fixed: what is shown is that nothing is opened or said
    EXPECT_EQ(opener.opened().size(), 2);
    EXPECT_TRUE(shownToast().isEmpty());
}

TEST_F(UserCentre, TheWindowKeepsItsLayoutAtEverySizeAndIsBuiltAfreshAfterClosing) {
    {
        // The blur is made on the worker pool: the page stands before its background does.
        UserCenterViewController fresh;
        EXPECT_FALSE(fresh.hasBackground());
        ASSERT_TRUE(QTest::qWaitFor([&fresh] { return fresh.hasBackground(); }, 20000));
    }
    signIn();
    host->setUserInfo(user(7, QStringLiteral("Ann")));
    UserCenterViewController *page = openCentre();
    ASSERT_NE(page, nullptr);
    QWidget *window = page->window();
    EXPECT_EQ(window->minimumSize(), QSize(1100, 800));
    EXPECT_TRUE(isDarkAppearance(page));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Window));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    screenshot(QStringLiteral("user-centre-minimum"));
    // Dark whatever the desktop says.
    if (!qEnvironmentVariableIsEmpty("VELMORA_GALLERY")) {
        // Only when pictures are wanted: the photographer sets the desktop's scheme for the whole process.
        Photographer photographer;
        photographer.photograph("user-centre", [page] { EXPECT_TRUE(isDarkAppearance(page)); });
    }

    struct Size {
        QSize page;
        double left, card, panel, actionsX;
    };
    for (const Size &s : {Size{{1100, 800}, 795, 390, 510, 830}, Size{{1400, 900}, 1095, 540, 610, 1130}}) {
        window->resize(s.page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->size() == s.page; }, 5000));
        page->layoutSubtreeIfNeeded();
        EXPECT_EQ(FrameStore::frame(page->userInfoView()), QRectF(20, 20, s.left, 120));
        EXPECT_EQ(FrameStore::frame(page->activatedAppsView()), QRectF(20, 155, s.card, 100));
        EXPECT_EQ(FrameStore::frame(page->installedAppsView()), QRectF(35 + s.card, 155, s.card, 100));
        EXPECT_EQ(FrameStore::frame(page->myAppsView()), QRectF(20, 270, s.left, s.panel));
        EXPECT_EQ(FrameStore::frame(page->shortcutFuncsView()).x(), s.actionsX);
    }
    window->showMaximized();
    static_cast<void>(QTest::qWaitFor(
        [&] { return window->frameGeometry().width() == window->screen()->availableGeometry().width(); },
        5000));
    screenshot(QStringLiteral("user-centre-maximised"));

    // Opened again while open: the same window. Closed and opened: a new one.
    UserWindowController *controller = host->windows.userWc();
    host->windows.showUserCentreWindow();
    EXPECT_EQ(host->windows.userWc(), controller);
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.userWc() == nullptr; }, 5000));
    host->windows.showUserCentreWindow();
    EXPECT_NE(host->windows.userWc(), nullptr);
    EXPECT_NE(host->windows.userWc()->window(), nullptr);
}

TEST_F(UserCentre, AScreenReaderFindsTheBadgeAndEveryControlOfTheCentreInEnglishAndGerman) {
    writeServices({{QStringLiteral("account/server"), standIn.address()},
                   {QStringLiteral("account/centre"), QStringLiteral("https://centre.example")}});
    RecordingOpener opener;
    const auto german = [](const QString &language) { return language == QStringLiteral("de"); };
    const auto press = [](QWidget *root, QAccessible::Role role, const QString &name) {
        QAccessibleInterface *element = findAccessible(root, role, name);
        EXPECT_NE(element, nullptr) << describeAccessibleTree(root).toStdString();
        return element != nullptr && pressAccessible(element);
    };
    const QStringList languages{QStringLiteral("en"), QStringLiteral("de")};

    // Signed out, the badge is the way to the login window.
    for (const QString &language : languages) {
        SCOPED_TRACE(language.toStdString());
        const FixedLanguage fixed(language);
        QWidget preferences;
        preferences.resize(600, 400);
        FrameStore::setFrame(new UserHeadView(&preferences), QRectF(40, 15, 150, 30));
        ASSERT_TRUE(showAndWait(preferences));
        ASSERT_TRUE(press(&preferences, QAccessible::Button,
                          german(language) ? QStringLiteral("Anmelden") : QStringLiteral("Login")));
        ASSERT_TRUE(QTest::qWaitFor([this] { return loginWindow() != nullptr; }, 10000));
        loginWindow()->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.loginWc() == nullptr; }, 10000));
    }

    signIn();
    int opened = 0;
    for (const QString &language : languages) {
        SCOPED_TRACE(language.toStdString());
        const FixedLanguage fixed(language);
        host->setUserInfo(user(1024, QStringLiteral("Ann")));
        QWidget preferences;
        preferences.resize(600, 400);
        FrameStore::setFrame(new UserHeadView(&preferences), QRectF(40, 15, 150, 30));
        ASSERT_TRUE(showAndWait(preferences));
        // The whole name, and where it leads.
        const QAccessibleInterface *badge =
            findAccessible(&preferences, QAccessible::Button, QStringLiteral("Ann"));
        ASSERT_NE(badge, nullptr) << describeAccessibleTree(&preferences).toStdString();
        EXPECT_EQ(badge->text(QAccessible::Description),
                  german(language) ? QStringLiteral("Benutzerzentrum") : QStringLiteral("User Center"));
        ASSERT_TRUE(press(&preferences, QAccessible::Button, QStringLiteral("Ann")));
        ASSERT_TRUE(QTest::qWaitFor([this] { return host->windows.userWc() != nullptr; }, 10000));
        UserWindowController *centre = host->windows.userWc();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(centre->window(), 10000));
        QWidget *window = centre->window();
        MyAppsView *panel = centre->vc()->myAppsView();

        // The pencil and the quick action both open the account page.
        const QString management =
            german(language) ? QStringLiteral("Kontoverwaltung") : QStringLiteral("Account Management");
        QList<QAccessibleInterface *> managing;
        for (QAccessibleInterface *button : accessibleWithRole(window, QAccessible::Button)) {
            if (button->text(QAccessible::Name) == management) {
                managing << button;
            }
        }
        ASSERT_EQ(managing.size(), 2) << describeAccessibleTree(window).toStdString();
        for (QAccessibleInterface *button : managing) {
            EXPECT_TRUE(pressAccessible(button));
            ++opened;
            EXPECT_EQ(opener.waitForOpened(opened).size(), opened);
        }
        // Sign-out asks first.
        ASSERT_TRUE(press(window, QAccessible::Button,
                          german(language) ? QStringLiteral("Abmelden") : QStringLiteral("Sign Out")));
        AlertDialog *alert = waitForAlert();
        ASSERT_NE(alert, nullptr);
        alert->buttons().at(1)->click();
        ASSERT_TRUE(QTest::qWaitFor([alert] { return !alert->isVisible(); }, 5000));
        EXPECT_TRUE(store->isLogin());

        // The filters are tabs of a list named by what they sort, the chosen one selected; a tile opens its
        // application's page.
        const QList<QAccessibleInterface *> bars = accessibleWithRole(window, QAccessible::PageTabList);
        ASSERT_EQ(bars.size(), 1) << describeAccessibleTree(window).toStdString();
        EXPECT_EQ(bars.at(0)->text(QAccessible::Name),
                  german(language) ? QStringLiteral("Meine Apps") : QStringLiteral("My Apps"));
        const QList<QAccessibleInterface *> tabs = accessibleWithRole(window, QAccessible::PageTab);
        ASSERT_EQ(tabs.size(), 4) << describeAccessibleTree(window).toStdString();
        const QString notInstalled =
            german(language) ? QStringLiteral("Nicht installiert 26") : QStringLiteral("Not Installed 26");
        EXPECT_TRUE(tabs.at(0)->state().selected);
        EXPECT_EQ(tabs.at(3)->text(QAccessible::Name), notInstalled);
        EXPECT_TRUE(pressAccessible(tabs.at(3)));
        EXPECT_EQ(panel->categoryView()->currentBtn()->type(), AppCategoryType::none);
        EXPECT_TRUE(tabs.at(3)->state().selected);
        EXPECT_FALSE(tabs.at(0)->state().selected);
        QAccessibleInterface *tile = findAccessible(window, QAccessible::Button, QStringLiteral("Inkscape"));
        ASSERT_NE(tile, nullptr) << describeAccessibleTree(window).toStdString();
        EXPECT_EQ(tile->text(QAccessible::Description),
                  german(language) ? QStringLiteral("Nicht installiert") : QStringLiteral("Not Installed"));
        EXPECT_TRUE(pressAccessible(tile));
        ++opened;
        EXPECT_EQ(opener.waitForOpened(opened).value(opened - 1), QStringLiteral("https://inkscape.org/"));
        EXPECT_TRUE(pressAccessible(tabs.at(0)));
        EXPECT_EQ(panel->categoryView()->currentBtn()->type(), AppCategoryType::all);

        host->windows.clearUserWc();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(UserCentre, CardsLiftUnderThePointerBeyondTheirOwnEdges) {
    QWidget page;
    page.resize(400, 300);
    page.setAutoFillBackground(true);
    QPalette black = page.palette();
    black.setColor(QPalette::Window, Qt::black);
    page.setPalette(black);
    auto *card = new UserBoxView(&page);
    FrameStore::setFrame(card, QRectF(100, 100, 200, 100));
    auto *still = new UserBoxView(&page);
    still->setAnimationEnabled(false);
    FrameStore::setFrame(still, QRectF(100, 220, 200, 60));
    ASSERT_TRUE(showAndWait(page));
    ASSERT_TRUE(RealPointer::moveTo(page.mapToGlobal(QPoint(10, 10))));
    auto outside = [&page] { return page.grab().toImage().pixelColor(97, 150); };
    EXPECT_EQ(outside(), QColor(Qt::black));

    ASSERT_TRUE(RealPointer::moveTo(card->mapToGlobal(card->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([card] { return card->liftProgress() == 1; }, 5000));
    EXPECT_TRUE(card->isHighlighted());
    // Lifted, the card reaches 5 points past its left edge: the plate shows there.
    EXPECT_NE(outside(), QColor(Qt::black));
    screenshot(QStringLiteral("card-lifted"));

    ASSERT_TRUE(RealPointer::moveTo(still->mapToGlobal(still->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([card] { return card->liftProgress() == 0; }, 5000));
    EXPECT_EQ(card->graphicsEffect(), nullptr);
    EXPECT_FALSE(card->isHighlighted());
    EXPECT_EQ(outside(), QColor(Qt::black));
    QTest::qWait(400); // kept fixed: what is shown is that the other card stays down
    EXPECT_EQ(still->liftProgress(), 0);
    EXPECT_FALSE(still->isHighlighted());
}

TEST_F(UserCentre, TheAppsPageLaysOutItsCardsAndItsBarChangesOnlyItself) {
    AppsViewController page;
    page.resize(1100, 800);
    page.layoutSubtreeIfNeeded();
    EXPECT_EQ(FrameStore::frame(page.introduceView()), QRectF(20, 20, 1060, 80));
    EXPECT_EQ(FrameStore::frame(page.appsActivatedView()), QRectF(20, 120, 1060, 150));
    EXPECT_EQ(FrameStore::frame(page.appsCategoryView()).y(), 290);
    EXPECT_EQ(FrameStore::frame(page.appsListView()), QRectF(20, 360, 1060, 420));

    apps->install(QStringLiteral("app.velmora.Velmora"));
    AppsCategoryView *bar = page.appsCategoryView();
    ASSERT_TRUE(showAndWait(page));
    EXPECT_EQ(bar->currentBtn()->type(), AppCategoryType::all);
    apps->install(QStringLiteral("org.kde.krita"));
    click(bar->buttons().at(3));
    EXPECT_EQ(bar->currentBtn()->type(), AppCategoryType::none);
    EXPECT_EQ(tabTitles(bar),
              (QStringList{QStringLiteral("All 26"), QStringLiteral("Purchased 0"),
                           QStringLiteral("Installed 2"), QStringLiteral("Not Installed 24")}));
    // The tabs sit 10 apart, each 20 wider and 10 higher than its text.
    bar->layoutSubtreeIfNeeded();
    const QList<AppsCategoryButton *> tabs = bar->buttons();
    for (qsizetype i = 1; i < tabs.size(); ++i) {
        EXPECT_EQ(FrameStore::frame(tabs[i]).x(), FrameStore::frame(tabs[i - 1]).right() + 10);
        EXPECT_EQ(FrameStore::frame(tabs[i]).size(), tabs[i]->fittingSize());
    }
}

TEST_F(UserCentre, AServerThatEndsTheSignInIsToldInAToastThenSignsOut) {
    signIn();
    QWidget front;
    front.resize(400, 300);
    ASSERT_TRUE(showAndWait(front));
    AccountWindows::installExpiryNotice();
    standIn.script(QStringLiteral("user/refresh"), AccountStandIn::Answer::envelope(500));
    standIn.script(QStringLiteral("user/refresh"), AccountStandIn::Answer::envelope(10008));
    Answered answered;
    AccountRequests::userRefresh(&owner, answered.callback());
    ASSERT_TRUE(waitForToast(QStringLiteral("Login expired!")));
    EXPECT_TRUE(store->isLogin());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !store->isLogin(); }, 10000));
    EXPECT_EQ(standIn.requests(QStringLiteral("exit")).size(), 1);
    EXPECT_EQ(answered.calls, 0);
}

TEST_F(UserCentre, AServerThatEndsTheSignInWhileTheUserIsElsewhereSignsOutWithoutAToast) {
    signIn();
    QWidget shownBehind;
    shownBehind.resize(400, 300);
    ASSERT_TRUE(showAndWait(shownBehind));
    // The user is in another program: a window of ours is on screen, none is active.
    ForeignProgram other;
    ASSERT_NE(other.showWindow(), 0U);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 10000));
    AccountWindows::installExpiryNotice();
    standIn.script(QStringLiteral("user/refresh"), AccountStandIn::Answer::envelope(500));
    standIn.script(QStringLiteral("user/refresh"), AccountStandIn::Answer::envelope(10008));
    Answered answered;
    AccountRequests::userRefresh(&owner, answered.callback());
    bool toastSeen = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [this, &toastSeen] {
            toastSeen = toastSeen || !shownToast().isEmpty();
            return !store->isLogin();
        },
        10000));
    EXPECT_FALSE(toastSeen);
    EXPECT_EQ(standIn.requests(QStringLiteral("exit")).size(), 1);
    EXPECT_EQ(answered.calls, 0);
}

} // namespace
} // namespace velmora::test
