#include "support/RealPointer.h"

#include "support/Processes.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace velmora::test {

namespace {
bool xdotool(const QStringList &arguments) {
    const bool ok = runProcess(QStringLiteral("xdotool"), arguments).exitCode == 0;
    // Let Qt read what the server sent meanwhile.
    QTest::qWait(50);
    return ok;
}
} // namespace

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

bool RealPointer::dragInTheBackground(QPoint from, QPoint to) {
    QStringList arguments = {QStringLiteral("mousemove"), QString::number(from.x()),
                             QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= 6; ++step) {
        const QPoint at = from + (to - from) * step / 6;
        arguments << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousemove")
                  << QString::number(at.x()) << QString::number(at.y());
    }
    arguments << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup")
              << QStringLiteral("1");
    return QProcess::startDetached(QStringLiteral("xdotool"), arguments);
}

} // namespace velmora::test
