#include "widgets/fields/FieldTextLayout.h"

#include <QTextLayout>

#include <algorithm>

namespace velmora {

namespace {

// A single line is laid out this wide, so that it never breaks.
constexpr double kUnbounded = 1e6;

} // namespace

double layOutFieldText(QTextLayout &layout, bool wrap, double width) {
    QTextOption option = layout.textOption();
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    const double lineWidth = wrap ? std::max(1.0, width) : kUnbounded;
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (!wrap) {
            break;
        }
    }
    layout.endLayout();
    return y;
}

} // namespace velmora
