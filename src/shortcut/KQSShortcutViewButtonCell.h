#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QPalette;

namespace velmora {

/// What draws a shortcut recorder: its bezel in one of five styles and its texts, in the standard font at
/// 11 points of the screen. Styles: 0 a rounded rectangle, 1 textured (a rounded rectangle with a sheen), 2
/// rounded (a pill), 3 flat (no bezel), 4 a square.
class KQSShortcutViewButtonCell {
public:
    KQSShortcutViewButtonCell();

    [[nodiscard]] const QFont &font() const { return m_font; }
    /// The font's size in points of the screen.
    [[nodiscard]] double fontSize() const {
        return m_font.pixelSize() > 0 ? m_font.pixelSize() : m_font.pointSizeF();
    }
    [[nodiscard]] qint64 style() const { return m_style; }
    void setStyle(qint64 style) { m_style = style; }

    /// The height the cell needs for one line of its font.
    [[nodiscard]] int naturalHeight() const;
    /// Where a title is drawn in `frame`: a right-aligned one on the textured or rounded bezel keeps clear of
    /// the bezel's ends (14 narrower, on the textured one also 7 to the right).
    [[nodiscard]] static QRectF interiorFrame(const QRectF &frame, qint64 style, Qt::Alignment alignment);

    /// The bezel over the bounds; `on` draws it pressed, as while recording.
    void drawBezel(QPainter &painter, const QRectF &bounds, bool on, const QPalette &palette) const;
    /// One line of text in the frame, with the cell's side margins.
    void drawTitle(QPainter &painter, const QRectF &frame, const QString &title, Qt::Alignment alignment,
                   const QPalette &palette) const;

private:
    QFont m_font;
    qint64 m_style = 0;
};

} // namespace velmora
