#include "account/login/AccountWindows.h"

#include "account/AccountHost.h"
#include "account/centre/UserWindowController.h"
#include "account/login/LoginViewController.h"
#include "account/service/HTTP.h"
#include "account/service/TokenManager.h"
#include "foundation/localization/Localization.h"
#include "widgets/hud/Hud.h"
#include "widgets/window/BaseWindowController.h"

#include <QWidget>

namespace velmora {

namespace {

/// Makes the window a sheet of `parent`: modal to it alone, centred over it.
void beginSheet(QWidget *sheet, QWidget *parent) {
    if (sheet->parentWidget() != parent) {
        const bool visible = sheet->isVisible();
        sheet->setParent(parent, sheet->windowFlags() | Qt::Window);
        sheet->setVisible(visible);
    }
    sheet->setWindowModality(Qt::WindowModal);
    const QRect over = parent->frameGeometry();
    sheet->move(over.center() - QPoint(sheet->width() / 2, sheet->height() / 2));
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
}

} // namespace

AccountWindows::AccountWindows(QObject *parent) : QObject(parent) {}

AccountWindows::~AccountWindows() {
    delete m_loginWc.data();
    delete m_userWc.data();
}

LoginViewController *AccountWindows::loginViewController() const {
    return m_loginWc ? qobject_cast<LoginViewController *>(m_loginWc->contentViewController()) : nullptr;
}

void AccountWindows::installExpiryNotice() {
    HTTP::setExpiryNotice([](const QString &text, std::function<void()> done) {
        Hud::showError(text, nullptr, std::move(done));
    });
}

void AccountWindows::showUserCenter(AccountHost &host, QWidget *view) {
    TokenManager &tokens = TokenManager::shared();
    if (tokens.isLoaded()) {
        openAccountWindow(host, view);
        return;
    }
    // Until the keyring answers nobody seems signed in: deciding now would offer a signed-in user the login.
    if (m_waitingForSignIn) {
        return;
    }
    m_waitingForSignIn = true;
    AccountHost *target = &host;
    const QPointer<QWidget> anchor(view);
    const QPointer<TokenManager> store(&tokens);
    tokens.whenLoaded(this, kSignInWait, [this, target, anchor, store] {
        m_waitingForSignIn = false;
        openAccountWindow(*target, anchor.data());
        if (store && !store->isLoaded()) {
            closeLoginOnStoredSignIn(*target, *store);
        }
    });
}

void AccountWindows::closeLoginOnStoredSignIn(AccountHost &host, TokenManager &tokens) {
    AccountHost *target = &host;
    const QPointer<TokenManager> store(&tokens);
    const quint64 signIn = tokens.signInGeneration();
    tokens.whenLoaded(this, [this, target, store, signIn] {
        // A sign-in made in the form, or a sign-out, since: the form goes its own way.
        if (store.isNull() || store->signInGeneration() != signIn || !store->isLogin()) {
            return;
        }
        // The click asked for the user centre: it comes in place of the form, unless the user has closed the
        // form and so given up asking.
        QWidget *form = m_loginWc ? m_loginWc->window() : nullptr;
        const bool stillAsked = form != nullptr && form->isVisible();
        if (stillAsked) {
            form->close();
        }
        target->refreshUserInfo();
        if (stillAsked) {
            showUserCentreWindow();
        }
    });
}

void AccountWindows::openAccountWindow(AccountHost &host, QWidget *view) {
    if (TokenManager::shared().isLogin()) {
        host.refreshUserInfo();
        showUserCentreWindow();
        return;
    }
    host.showLogin(view != nullptr ? view->window() : nullptr);
}

UserWindowController *AccountWindows::userWc() const {
    return m_userWc.data();
}

void AccountWindows::showUserCentreWindow() {
    if (m_userWc.isNull()) {
        auto *controller = new UserWindowController(this);
        const QPointer<AccountWindows> self(this);
        const QPointer<UserWindowController> closing(controller);
        controller->setWindowWillCloseHandler([self, closing] {
            if (self && self->m_userWc == closing) {
                self->clearUserWc();
            }
        });
        m_userWc = controller;
    }
    m_userWc->showWindow();
}

void AccountWindows::clearUserWc() {
    if (UserWindowController *controller = m_userWc.data()) {
        m_userWc = nullptr;
        controller->deleteLater();
    }
}

void AccountWindows::showLogin(QWidget *window) {
    if (m_loginWc.isNull()) {
        auto *controller =
            new BaseWindowController(new LoginViewController, {KXWindowButtonType::close}, this);
        controller->window()->setWindowTitle(KXLocalizedString(QStringLiteral("Login")));
        const QPointer<AccountWindows> self(this);
        const QPointer<BaseWindowController> closing(controller);
        controller->setWindowWillCloseHandler([self, closing] {
            if (self && self->m_loginWc == closing) {
                self->m_loginWc = nullptr;
            }
            if (closing) {
                // Later: the window is still in the middle of closing.
                closing->deleteLater();
            }
        });
        m_loginWc = controller;
    }
    if (window != nullptr && m_loginWc->window() != nullptr) {
        beginSheet(m_loginWc->window(), window->window());
        return;
    }
    m_loginWc->showWindow();
}

} // namespace velmora
