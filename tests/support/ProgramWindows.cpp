#include "support/ProgramWindows.h"

#include "support/Processes.h"

namespace velmora::test {

QStringList shownWindows(qint64 pid) {
    return QString::fromUtf8(runProcess(QStringLiteral("xdotool"),
                                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--pid"), QString::number(pid)})
                                 .output)
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace velmora::test
