#include "preferences/window/PreferencesCheckStyle.h"

#include "preferences/pages/ContactUsViewController.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace velmora {

namespace {

constexpr int kBox = 16;

} // namespace

PreferencesCheckStyle::PreferencesCheckStyle() = default;

PreferencesCheckStyle &PreferencesCheckStyle::share() {
    static auto *style = new PreferencesCheckStyle;
    return *style;
}

void PreferencesCheckStyle::applyTo(QWidget *root) {
    for (QCheckBox *box : root->findChildren<QCheckBox *>()) {
        if (box->style() != &share()) {
            box->setStyle(&share());
        }
    }
}

int PreferencesCheckStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                       const QWidget *widget) const {
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) {
        return kBox;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void PreferencesCheckStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                          QPainter *painter, const QWidget *widget) const {
    if (element != PE_IndicatorCheckBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool dark = widget != nullptr ? WidgetTheme::share().isDark(widget) : false;
    const bool on = option->state.testAnyFlags(State_On | State_NoChange);
    const bool hovered = option->state.testFlag(State_MouseOver);
    const QColor accent = ContactUsViewController::linkColor();
    const double side = std::min(option->rect.width(), option->rect.height()) - 1.0;
    const QRectF box(option->rect.x() + 0.5, option->rect.y() + (option->rect.height() - side) / 2.0, side,
                     side);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!option->state.testFlag(State_Enabled)) {
        painter->setOpacity(0.4);
    }
    QColor edge = dark ? QColor(255, 255, 255, 120) : QColor(0, 0, 0, 90);
    QColor fill = dark ? QColor(255, 255, 255, 18) : QColor(255, 255, 255);
    if (on) {
        edge = accent.darker(115);
        fill = accent;
    } else if (hovered) {
        edge = accent;
    }
    painter->setPen(QPen(edge, 1.0));
    painter->setBrush(fill);
    painter->drawRoundedRect(box, 4, 4);
    if (option->state.testFlag(State_On)) {
        QPainterPath tick;
        tick.moveTo(box.left() + side * 0.26, box.top() + side * 0.52);
        tick.lineTo(box.left() + side * 0.43, box.top() + side * 0.69);
        tick.lineTo(box.left() + side * 0.75, box.top() + side * 0.33);
        painter->setPen(QPen(Qt::white, side / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    } else if (option->state.testFlag(State_NoChange)) {
        painter->setPen(QPen(Qt::white, side / 8.0, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(QPointF(box.left() + side * 0.28, box.center().y()),
                          QPointF(box.right() - side * 0.28, box.center().y()));
    }
    painter->restore();
}

} // namespace velmora
