#include "kit/common/MovableWindow.h"

#include "widgets/geometry/WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmora {

MovableWindow::MovableWindow(Qt::WindowFlags extra)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint | extra) {
    WindowGeometry::setMovableByWindowBackground(this);
}

void MovableWindow::centre() {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

} // namespace velmora
