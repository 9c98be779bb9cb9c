#include "support/Windows.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

namespace velmora::test {

bool showAndWait(QWidget &window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 2000)) {
        window.hide();
        QTest::qWait(50);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, 10000)) {
            return false;
        }
    }
    // Raised and active too, for tests that click it or give it keys; a window manager may refuse, which only
    // such tests notice.
    window.raise();
    window.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&window, 2000));
    return true;
}

QPoint centreIn(const QWidget *window, const QWidget *widget) {
    return widget->mapTo(window, widget->rect().center());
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

} // namespace velmora::test
