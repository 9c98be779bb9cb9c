#include "support/ProgramWindows.h"

#include "support/Processes.h"

#include <QProcess>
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

QRect windowArea(const QString &window) {
    if (window.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    process.waitForFinished(10000);
    QRect rect;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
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
