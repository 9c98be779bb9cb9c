#include "support/Windows.h"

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

} // namespace velmora::test
