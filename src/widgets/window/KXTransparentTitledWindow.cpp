#include "widgets/window/KXTransparentTitledWindow.h"

#include "widgets/geometry/FrameStore.h"
#include "widgets/geometry/WindowGeometry.h"

#include <QCloseEvent>

namespace velmora {

KXTransparentTitledWindow::KXTransparentTitledWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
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
