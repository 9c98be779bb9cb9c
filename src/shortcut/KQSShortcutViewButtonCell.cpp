#include "shortcut/KQSShortcutViewButtonCell.h"

#include "widgets/controls/Font.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace velmora {
namespace {

constexpr double kSideMargin = 6;

} // namespace

KQSShortcutViewButtonCell::KQSShortcutViewButtonCell() : m_font(Font::system(11)) {}

int KQSShortcutViewButtonCell::naturalHeight() const {
    return QFontMetrics(m_font).height() + 8;
}

QRectF KQSShortcutViewButtonCell::interiorFrame(const QRectF &frame, qint64 style, Qt::Alignment alignment) {
    QRectF interior = frame;
    if ((alignment & Qt::AlignRight) && (style == 1 || style == 2)) {
        interior.setWidth(std::max(0.0, interior.width() - 14));
        if (style == 1) {
            interior.translate(7, 0);
        }
    }
    return interior;
}

void KQSShortcutViewButtonCell::drawBezel(QPainter &painter, const QRectF &bounds, bool on,
                                          const QPalette &palette) const {
    if (m_style == 3) {
        if (on) {
            QColor veil = palette.color(QPalette::Highlight);
            veil.setAlphaF(0.25F);
            painter.fillRect(bounds, veil);
        }
        return;
    }
    const QRectF shape = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = m_style == 2 ? shape.height() / 2 : m_style == 4 ? 0.0 : 4.0;
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    const QColor base = palette.color(QPalette::Button);
    // Pressed: the button's colour drawn a third of the way towards the selection's, in light and in dark.
    const QColor tint = palette.color(QPalette::Highlight);
    const QColor fill = on ? QColor::fromRgbF(base.redF() * 0.67F + tint.redF() * 0.33F,
                                              base.greenF() * 0.67F + tint.greenF() * 0.33F,
                                              base.blueF() * 0.67F + tint.blueF() * 0.33F)
                           : base;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_style == 1) {
        QLinearGradient sheen(shape.topLeft(), shape.bottomLeft());
        sheen.setColorAt(0, fill.lighter(108));
        sheen.setColorAt(1, fill.darker(106));
        painter.fillPath(path, sheen);
    } else {
        painter.fillPath(path, fill);
    }
    painter.setPen(QPen(palette.color(QPalette::Mid), 1));
    painter.drawPath(path);
    painter.restore();
}

void KQSShortcutViewButtonCell::drawTitle(QPainter &painter, const QRectF &frame, const QString &title,
                                          Qt::Alignment alignment, const QPalette &palette) const {
    if (title.isEmpty()) {
        return;
    }
    painter.save();
    painter.setFont(m_font);
    painter.setPen(palette.color(QPalette::ButtonText));
    const QRectF inner = frame.adjusted(kSideMargin, 0, -kSideMargin, 0);
    const QString shown =
        QFontMetrics(m_font).elidedText(title, Qt::ElideRight, static_cast<int>(inner.width()));
    painter.drawText(inner, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
    painter.restore();
}

} // namespace velmora
