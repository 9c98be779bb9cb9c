#include "widgets/screen/ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmora {

namespace {
std::optional<QRectF> referenceScreen() {
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry().topLeft() == QPoint(0, 0)) {
            return QRectF(screen->geometry());
        }
    }
    return std::nullopt;
}
} // namespace

QRectF ScreenGeometry::frame(const QScreen *screen) {
    return screen ? QRectF(screen->geometry()) : QRectF();
}

bool ScreenGeometry::isBuiltinOutputName(const QString &name) {
    for (const char *prefix : {"eDP", "LVDS", "DSI"}) {
        if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

bool ScreenGeometry::isBuiltin(const QScreen *screen) {
    return screen != nullptr && isBuiltinOutputName(screen->name());
}

QScreen *ScreenGeometry::builtinScreen() {
    for (QScreen *screen : QGuiApplication::screens()) {
        if (isBuiltin(screen)) {
            return screen;
        }
    }
    return nullptr;
}

std::optional<QString> ScreenGeometry::displayID(const QScreen *screen) {
    if (screen == nullptr || screen->name().isEmpty()) {
        return std::nullopt;
    }
    return screen->name();
}

bool ScreenGeometry::isMain(const QScreen *screen) {
    return screen != nullptr && screen == QGuiApplication::primaryScreen();
}

double ScreenGeometry::mainScale() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 0;
}

double ScreenGeometry::mainWidth() {
    return width(QGuiApplication::primaryScreen());
}
double ScreenGeometry::mainHeight() {
    return height(QGuiApplication::primaryScreen());
}

double ScreenGeometry::menuBarHeight() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().top() - screen->geometry().top() : 0;
}

QPointF ScreenGeometry::flipPoint(QPointF point, std::optional<QRectF> reference) {
    return {point.x(), (reference ? reference->height() : 0) - point.y()};
}

QRectF ScreenGeometry::flipRect(const QRectF &rect, std::optional<QRectF> reference) {
    if (!reference) {
        return rect;
    }
    return {rect.x(), reference->y() + reference->height() - rect.y() - rect.height(), rect.width(),
            rect.height()};
}

QPointF ScreenGeometry::flipPoint(QPointF point) {
    return flipPoint(point, referenceScreen());
}
QRectF ScreenGeometry::flipRect(const QRectF &rect) {
    return flipRect(rect, referenceScreen());
}

} // namespace velmora
