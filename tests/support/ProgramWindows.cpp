#include "support/ProgramWindows.h"

#include "support/Processes.h"
#include "support/Windows.h"

#include <QTest>

namespace velmora::test {

QStringList visibleWindows(const QStringList &how) {
    return QString::fromUtf8(
               runProcess(QStringLiteral("xdotool"),
                          QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + how)
                   .output)
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList shownWindows(qint64 pid) {
    return visibleWindows({QStringLiteral("--pid"), QString::number(pid)});
}

QString waitForWindow(const QStringList &how, const std::function<bool(QRect)> &wanted, int timeoutMs) {
    QString found;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            for (const QString &window : visibleWindows(how)) {
                const QRect area = windowArea(window);
                if (area.isValid() && (!wanted || wanted(area))) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeoutMs));
    return found;
}

} // namespace velmora::test
