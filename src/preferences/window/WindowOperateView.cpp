#include "preferences/window/WindowOperateView.h"

#include "preferences/window/WindowOperateButton.h"

#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>

namespace velmora {

WindowOperateView::WindowOperateView(QWidget *parent)
    : QWidget(parent), m_close(WindowOperateButton::operateButtonWithType(0, this)),
      m_mini(WindowOperateButton::operateButtonWithType(1, this)) {
    setAttribute(Qt::WA_Hover);
    // The same window actions as every other row of window buttons: close hides the window, minimise
    // iconifies it.
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (QWidget *w = window(); w != this) {
            w->close();
        }
    });
    connect(m_mini, &QAbstractButton::clicked, this, [this] {
        if (QWidget *w = window(); w != this) {
            w->showMinimized();
        }
    });
    // The desktop's close chord does what the close button does.
    auto *closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, m_close, &QAbstractButton::click);
}

void WindowOperateView::active() {
    m_close->active();
    m_mini->active();
}

void WindowOperateView::deactive() {
    m_close->deactive();
    m_mini->deactive();
}

void WindowOperateView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int y = (height() - 13) / 2;
    m_close->setGeometry(0, y, 13, 13);
    m_mini->setGeometry(13 + 8, y, 13, 13);
}

void WindowOperateView::enterEvent(QEnterEvent *event) {
    QWidget::enterEvent(event);
    active();
    m_mini->setShowTitle(true);
    m_close->setShowTitle(true);
}

void WindowOperateView::leaveEvent(QEvent *event) {
    QWidget::leaveEvent(event);
    m_mini->setShowTitle(false);
    m_close->setShowTitle(false);
    if (!window()->isActiveWindow()) {
        deactive();
    }
}

void WindowOperateView::mousePressEvent(QMouseEvent *event) {
    // Taken here, so that the window's move-by-background does not start under the buttons.
    event->accept();
}

} // namespace velmora
