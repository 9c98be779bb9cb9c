#include "widgets/window/BaseWindowController.h"

#include "foundation/log/KXLog.h"
#include "widgets/geometry/FrameStore.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmora {

BaseWindowController::BaseWindowController(QObject *parent)
    : QObject(parent), m_window(makeTransparentTitled().release()) {
    connect(m_window, &KXTransparentTitledWindow::willClose, this, &BaseWindowController::windowWillClose);
}

BaseWindowController::BaseWindowController(QWidget *contentViewController,
                                           QList<KXWindowButtonType> buttonTypes, QObject *parent)
    : BaseWindowController(parent) {
    m_content = contentViewController;
    if (contentViewController == nullptr) {
        return;
    }
    const QSizeF size = FrameStore::frame(contentViewController).size();
    contentViewController->setParent(m_window);
    FrameStore::setFrame(contentViewController, QRectF(QPointF(0, 0), size));
    contentViewController->show();
    m_window->setFixedSize(contentViewController->size());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        m_window->move(area.center() - QPoint(m_window->width() / 2, m_window->height() / 2));
    }
    m_operateView = new KXWindowOperateView(std::move(buttonTypes), contentViewController);
    // At least 35 wide, and never narrower than its buttons: a row cut short would hide the last of them.
    const double width = std::max(35.0, FrameStore::frame(m_operateView).width());
    FrameStore::setFrame(m_operateView, QRectF(20, 15, width, KXWindowOperateView::kHeight));
    m_operateView->raise();
    m_operateView->show();
}

BaseWindowController::~BaseWindowController() {
    if (m_window) {
        // Not at once: the controller may be dropped from inside the window's own close.
        m_window->hide();
        m_window->deleteLater();
    }
    const QString name = QString::fromLatin1(metaObject()->className()).section(QLatin1String("::"), -1);
    KXLog({QStringLiteral("%1 [0x%2] deinit").arg(name, QString::number(quintptr(this), 16))}, {},
          KXLogSite::named(QStringLiteral("deinit")));
}

void BaseWindowController::showWindow() {
    if (m_window) {
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
}

void BaseWindowController::windowWillClose() {
    if (m_willClose) {
        // A copy: the handler may delete this controller, and the handler with it.
        const CloseHandler handler = m_willClose;
        handler();
    }
}

} // namespace velmora
