#include "support/RealPointer.h"

#include "support/Processes.h"

namespace velmora::test {

bool RealPointer::moveTo(QPoint global) {
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

bool RealPointer::press(int button) {
    return xdotool({QStringLiteral("mousedown"), QString::number(button)});
}

bool RealPointer::release(int button) {
    return xdotool({QStringLiteral("mouseup"), QString::number(button)});
}

bool RealPointer::drag(QPoint from, QPoint to) {
    bool ok = moveTo(from) && press();
    for (int step = 1; step <= 4 && ok; ++step) {
        ok = moveTo(from + (to - from) * step / 4);
    }
    return release() && ok;
}

} // namespace velmora::test
