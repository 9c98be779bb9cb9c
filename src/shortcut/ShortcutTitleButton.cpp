#include "shortcut/ShortcutTitleButton.h"

#include "widgets/access/AccessibleControl.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

ShortcutTitleButton::ShortcutTitleButton(QWidget *parent)
    : QAbstractButton(parent), m_titleColor(SystemColors::color(SystemColor::Label)) {
    setCheckable(false);
    setFocusPolicy(Qt::StrongFocus);
    // A push button, though it is checked while the recorder records: as a check box it would be read as
    // one, with a state that means nothing to the listener.
    setAccessibleTraits(this, {.role = QAccessible::Button, .press = [this] { click(); }});
}

void ShortcutTitleButton::setTitleColor(const ThemeColor &color) {
    m_titleColor = color;
    update();
}

QSize ShortcutTitleButton::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 10};
}

void ShortcutTitleButton::paintEvent(QPaintEvent *) {
    const WidgetTheme &theme = WidgetTheme::share();
    const bool dark = theme.isDark(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bezel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(6.0, bezel.height() / 2);
    QPainterPath path;
    path.addRoundedRect(bezel, radius, radius);

    QColor fill = dark ? QColor(255, 255, 255, 28) : QColor(255, 255, 255, 235);
    QColor border = dark ? QColor(255, 255, 255, 60) : QColor(0, 0, 0, 45);
    if (isChecked() || isDown()) {
        const QColor accent = theme.resolve(SystemColors::color(SystemColor::ControlAccent), this);
        fill = QColor(accent.red(), accent.green(), accent.blue(), dark ? 70 : 40);
        border = accent;
    }
    painter.fillPath(path, fill);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);

    painter.setPen(theme.resolve(m_titleColor, this));
    painter.setFont(font());
    const QRect textArea = rect().adjusted(6, 0, -6, 0);
    painter.drawText(textArea, Qt::AlignCenter,
                     QFontMetrics(font()).elidedText(text(), Qt::ElideRight, textArea.width()));
    if (hasFocus() && !isChecked()) {
        QColor ring = theme.resolve(SystemColors::color(SystemColor::ControlAccent), this);
        ring.setAlpha(120);
        painter.setPen(QPen(ring, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bezel.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
}

} // namespace velmora
