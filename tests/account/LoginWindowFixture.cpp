#include "LoginWindowFixture.h"

#include "account/login/AgreementView.h"
#include "account/login/LoginViewController.h"
#include "account/login/SlideArrowView.h"
#include "account/login/SlideCheckView.h"
#include "foundation/defaults/KXUserDefaults.h"
#include "support/Processes.h"
#include "support/RealKeyboard.h"
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/alert/AlertDialog.h"
#include "widgets/hud/KXHud.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace velmora::test {

void LoginWindowFixture::SetUp() {
    AccountFixture::SetUp();
    // What an earlier test of this process left in the defaults: the consent, the region list and choice.
    for (const QString &key :
         {AgreementView::kCheckedKey, PhoneRegionCache::kStorageKey, PhoneRegion::kStoredKey}) {
        KXUserDefaults::shared().removeObject(key);
    }
    regions = std::make_unique<PhoneRegionCache>();
    PhoneRegionCache::useShared(regions.get());
    host = std::make_unique<AccountTestHost>();
}

void LoginWindowFixture::TearDown() {
    host.reset();
    PhoneRegionCache::useShared(nullptr);
    regions.reset();
    // Windows and toasts go before the session they used.
    catchUpWithServer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AccountFixture::TearDown();
}

LoginViewController *LoginWindowFixture::openLoginWindow() {
    host->showLogin(nullptr);
    QWidget *window = loginWindow();
    EXPECT_NE(window, nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, 10000));
    return host->windows.loginViewController();
}

QWidget *LoginWindowFixture::loginWindow() const {
    BaseWindowController *controller = host->windows.loginWc();
    return controller ? controller->window() : nullptr;
}

void LoginWindowFixture::click(const QWidget *widget, std::optional<QPoint> at) {
    ASSERT_NE(widget, nullptr);
    // A toast over the window takes its clicks while it shows.
    ASSERT_TRUE(waitForNoHud());
    // The server has unmapped the toast's window too, and where the window manager put the window is known.
    catchUpWithServer();
    ASSERT_TRUE(widget->isVisible());
    const QPoint global = widget->mapToGlobal(at.value_or(widget->rect().center()));
    ASSERT_TRUE(RealPointer::click(global));
}

void LoginWindowFixture::typeInto(QLineEdit *field, const QString &text) {
    click(field);
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 5000));
    ASSERT_TRUE(RealKeyboard::type(text));
}

void LoginWindowFixture::drag(const QWidget *widget, int dx) {
    const QPoint from = widget->mapToGlobal(widget->rect().center());
    ASSERT_TRUE(RealPointer::drag(from, from + QPoint(dx, 0)));
}

void LoginWindowFixture::passSlideCheck(const SlideCheckView *check) {
    drag(check->slideView(), check->width() + 120);
}

AlertDialog *LoginWindowFixture::waitForAlert() {
    AlertDialog *found = nullptr;
    static_cast<void>(QTest::qWaitFor(
        [&found] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *alert = qobject_cast<AlertDialog *>(top);
                if (alert == nullptr) {
                    alert = top->findChild<AlertDialog *>();
                }
                if (alert != nullptr && alert->isVisible()) {
                    found = alert;
                    return QTest::qWaitForWindowExposed(alert, 100);
                }
            }
            return false;
        },
        10000));
    return found;
}

namespace {

/// Every HUD on screen now, over any of the program's windows.
QList<KXHud *> shownHuds() {
    QList<KXHud *> shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (KXHud *hud : top->findChildren<KXHud *>()) {
            if (!hud->isHidden()) {
                shown << hud;
            }
        }
    }
    return shown;
}

} // namespace

QString LoginWindowFixture::shownToast() {
    for (KXHud *hud : shownHuds()) {
        if (hud->textLabel() != nullptr && !hud->textLabel()->text().isEmpty()) {
            return hud->textLabel()->text();
        }
    }
    return {};
}

bool LoginWindowFixture::waitForToast(const QString &text, int timeoutMs) {
    return QTest::qWaitFor([&text] { return shownToast() == text; }, timeoutMs);
}

bool LoginWindowFixture::waitForNoHud(int timeoutMs) {
    return QTest::qWaitFor([] { return shownHuds().isEmpty(); }, timeoutMs);
}

QVariantMap LoginWindowFixture::ownMembers(const AccountStandIn::Request &request) {
    QVariantMap own = request.json.value_or(QVariantMap());
    for (const char *common : {"userDevice", "productCode", "deviceId"}) {
        EXPECT_TRUE(own.contains(QString::fromLatin1(common))) << common;
        own.remove(QString::fromLatin1(common));
    }
    return own;
}

AccountStandIn::Request LoginWindowFixture::onlyRequest(const QString &endpoint) const {
    const QList<AccountStandIn::Request> found = standIn.requests(endpoint);
    EXPECT_EQ(found.size(), 1) << endpoint.toStdString();
    return found.isEmpty() ? AccountStandIn::Request{} : found.first();
}

QStringList LoginWindowFixture::endpoints() const {
    QStringList names;
    for (const AccountStandIn::Request &request : standIn.requests()) {
        names << request.endpoint;
    }
    return names;
}

void LoginWindowFixture::screenshot(const QString &name) {
    const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    if (folder.isEmpty()) {
        return;
    }
    drawNow();
    QDir().mkpath(folder);
    static_cast<void>(
        runProcess(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                              folder + QLatin1Char('/') + name + QStringLiteral(".png")}));
}

} // namespace velmora::test
