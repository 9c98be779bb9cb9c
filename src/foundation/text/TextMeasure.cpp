#include "foundation/text/TextMeasure.h"

#include <QTextLayout>
#include <QTextOption>

namespace velmora {

namespace {
// Qt lays text out in 26.6 fixed point; a wider line would overflow it, and no screen is this wide anyway.
constexpr qreal kWidestLine = 1.0e7;
} // namespace

QSizeF measureText(const QString &text, const QFont &font, qreal maxWidth) {
    QString laidOut = text;
    laidOut.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    laidOut.replace(QLatin1Char('\r'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal width = 0;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qBound(qreal(0), maxWidth, kWidestLine));
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = qMax(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return {width, height};
}

} // namespace velmora
