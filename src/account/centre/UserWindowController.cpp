#include "account/centre/UserWindowController.h"

#include "account/centre/UserCenterViewController.h"
#include "foundation/localization/Localization.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace velmora {

UserWindowController::UserWindowController(QObject *parent) : QObject(parent) {
    auto *window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(KXLocalizedString(QStringLiteral("User Center")));
    WidgetTheme::share().setForcedScheme(window, ColorScheme::Dark);
    m_vc = new UserCenterViewController;
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_vc);
    window->setMinimumSize(UserCenterViewController::kPageSize);
    window->resize(UserCenterViewController::kPageSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->installEventFilter(this);
    m_window = window;
}

UserWindowController::~UserWindowController() {
    delete m_window.data();
}

UserCenterViewController *UserWindowController::vc() const {
    return m_vc.data();
}

void UserWindowController::showWindow() {
    if (m_window.isNull()) {
        return;
    }
    if (m_window->isMinimized()) {
        m_window->showNormal();
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool UserWindowController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window && event->type() == QEvent::Close) {
        // Later: the window is still in the middle of closing, and the handler may delete this controller.
        const QPointer<UserWindowController> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self && self->m_willClose) {
                    const CloseHandler handler = self->m_willClose;
                    handler();
                }
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
