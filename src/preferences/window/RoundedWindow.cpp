#include "preferences/window/RoundedWindow.h"

#include "platform/x11/Compositor.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QWindow>

namespace velmora {

RoundedWindow::RoundedWindow(double radius, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_radius(radius) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void RoundedWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Asked at each showing: a compositor may have started or ended since.
    m_composited = isCompositing();
    applyShape();
}

void RoundedWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    applyShape();
}

void RoundedWindow::applyShape() {
    if (m_composited) {
        clearMask();
        return;
    }
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void RoundedWindow::closeEvent(QCloseEvent *event) {
    if (m_shouldClose && !m_shouldClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void RoundedWindow::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && windowHandle() != nullptr) {
        windowHandle()->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace velmora
