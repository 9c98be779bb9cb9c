#include "reply/editor/ReplyWindows.h"

#include "widgets/geometry/WindowGeometry.h"

#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace velmora::ReplyWindows {

std::unique_ptr<QWidget> make(QWidget *content, QSize size, const QString &title) {
    auto window = std::make_unique<QWidget>(
        nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    window->setWindowTitle(title);
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // Not resizable: the content is laid out for this size.
    window->setFixedSize(size);
    WindowGeometry::setMovableByWindowBackground(window.get());
    return window;
}

void centre(QWidget *window) {
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void present(QWidget *window) {
    if (window->isMinimized()) {
        window->showNormal();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

QWidget *showPopover(QWidget *content, QWidget *anchor) {
    auto *popover = new QFrame(anchor->window(), Qt::Popup);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->setFrameShape(QFrame::StyledPanel);
    popover->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(popover);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(content);
    popover->adjustSize();
    const QRect button(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QRect frame(QPoint(0, 0), popover->size());
    frame.moveBottom(button.top() - 4);
    frame.moveLeft(button.center().x() - frame.width() / 2);
    if (QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        if (frame.top() < area.top()) {
            frame.moveTop(button.bottom() + 4);
        }
        frame.moveLeft(
            std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
    }
    popover->move(frame.topLeft());
    popover->show();
    return popover;
}

} // namespace velmora::ReplyWindows
