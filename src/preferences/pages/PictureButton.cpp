#include "preferences/pages/PictureButton.h"

#include "preferences/window/PreferencesArtwork.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Font.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace velmora {

PictureButton::PictureButton(const QString &title, const QString &picture, QWidget *parent)
    : QAbstractButton(parent), m_picture(picture) {
    setText(title);
    setFont(Font::thin(30));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), 15, 15);
    painter.setClipPath(outline);
    QSvgRenderer renderer(PreferencesArtwork::path(m_picture));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(rect()));
    // The picture's tint follows the scheme: lighter in light, deeper in dark.
    const bool dark = WidgetTheme::share().isDark(this);
    painter.fillRect(rect(), dark ? QColor(0, 0, 0, 51) : QColor(255, 255, 255, 26));
    if (isDown()) {
        painter.fillRect(rect(), QColor(0, 0, 0, 40));
    }
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect().adjusted(24, 0, -24, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                     text());
    if (hasFocus()) {
        painter.setClipping(false);
        painter.setPen(QPen(QColor(255, 255, 255, 160), 2));
        painter.drawPath(outline);
    }
}

} // namespace velmora
