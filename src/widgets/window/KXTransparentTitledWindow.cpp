#include "widgets/window/KXTransparentTitledWindow.h"

#include "widgets/access/AccessibleControl.h"
#include "widgets/geometry/FrameStore.h"
#include "widgets/geometry/WindowGeometry.h"

#include <QCloseEvent>

namespace velmora {

KXTransparentTitledWindow::KXTransparentTitledWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    // A window to a screen reader, named by its title, though Qt sees only a plain widget.
    setAccessibleTraits(this, {QAccessible::Window, {}, {}});
    setAutoFillBackground(true);
    WindowGeometry::setMovableByWindowBackground(this);
}

void KXTransparentTitledWindow::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        Q_EMIT willClose();
    }
}

std::unique_ptr<KXTransparentTitledWindow> makeTransparentTitled(const QRectF &contentRect) {
    auto window = std::make_unique<KXTransparentTitledWindow>();
    if (!contentRect.isEmpty()) {
        FrameStore::setFrame(window.get(), contentRect);
    }
    return window;
}

} // namespace velmora
