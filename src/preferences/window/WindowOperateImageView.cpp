#include "preferences/window/WindowOperateImageView.h"

#include <QPainter>

namespace velmora {

WindowOperateImageView::WindowOperateImageView(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WindowOperateImageView::setPainter(Painter painter) {
    m_painter = std::move(painter);
    update();
}

void WindowOperateImageView::paintEvent(QPaintEvent *) {
    if (m_painter) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_painter(painter, size());
    }
}

} // namespace velmora
