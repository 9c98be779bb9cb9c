#include "widgets/geometry/FrameStore.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace velmora {

namespace {
constexpr const char *kFrame = "velmoraFrame";
constexpr const char *kApplied = "velmoraAppliedFrame";

int roundedEdge(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9)));
}
} // namespace

QRect FrameStore::applied(const QRectF &frame) {
    const int left = roundedEdge(frame.x());
    const int top = roundedEdge(frame.y());
    const int width = std::max(0, roundedEdge(frame.x() + frame.width()) - left);
    const int height = std::max(0, roundedEdge(frame.y() + frame.height()) - top);
    return {left, top, width, height};
}

QRectF FrameStore::frame(const QWidget *view) {
    if (view == nullptr) {
        return {};
    }
    const QVariant kept = view->property(kFrame);
    if (kept.isValid() && view->property(kApplied).toRect() == view->geometry()) {
        return kept.toRectF();
    }
    return QRectF(view->geometry());
}

void FrameStore::setFrame(QWidget *view, const QRectF &frame) {
    if (view == nullptr) {
        return;
    }
    const QRect rect = applied(frame);
    view->setGeometry(rect);
    // A minimum size may have had its say; then the widget's own geometry is the truth.
    view->setProperty(kFrame, view->geometry() == rect ? frame : QRectF(view->geometry()));
    view->setProperty(kApplied, view->geometry());
}

bool FrameStore::movesMoreThan(const QRectF &from, const QRectF &to, double tolerance) {
    const double pairs[4][2] = {
        {from.x(), to.x()}, {from.y(), to.y()}, {from.width(), to.width()}, {from.height(), to.height()}};
    for (const auto &pair : pairs) {
        if (std::abs(pair[1] - pair[0]) > tolerance) {
            return true;
        }
    }
    return false;
}

} // namespace velmora
