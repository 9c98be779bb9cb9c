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

QRect geometryOf(const QString &window) {
    if (window.isEmpty()) {
        return {};
    }
    QRect rect;
    const QString shown =
        QString::fromUtf8(runProcess(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).output);
    for (const QString &line : shown.split(QLatin1Char('\n'))) {
        const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
        if (line.contains(QLatin1String("Absolute upper-left X"))) {
            rect.moveLeft(value);
        } else if (line.contains(QLatin1String("Absolute upper-left Y"))) {
            rect.moveTop(value);
        } else if (line.trimmed().startsWith(QLatin1String("Width:"))) {
            rect.setWidth(value);
        } else if (line.trimmed().startsWith(QLatin1String("Height:"))) {
            rect.setHeight(value);
        }
    }
    return rect;
}

} // namespace velmora::test
