#include "preferences/window/BackgroundView.h"

#include "preferences/window/PreferencesArtwork.h"
#include "preferences/window/RoundedWindow.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace velmora {

BackgroundView::BackgroundView(QWidget *parent) : QWidget(parent) {}

void BackgroundView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a compositor the window's corners are left clear; without one the window's shape cuts them, and
    // a smoothed edge would only leave dark seams.
    const auto *rounded = qobject_cast<const RoundedWindow *>(window());
    if (rounded != nullptr && rounded->isComposited() && mapTo(window(), QPoint(0, 0)) == QPoint(0, 0)) {
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()), rounded->radius(), rounded->radius());
        painter.setClipPath(outline);
    }
    QSvgRenderer renderer(PreferencesArtwork::path(QStringLiteral("window_bg")));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(rect()));
}

} // namespace velmora
