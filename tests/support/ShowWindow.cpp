#include "support/ShowWindow.h"

#include <QTest>
#include <QWidget>

namespace velmora::test {

bool showWindow(QWidget *window) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        window->show();
        window->raise();
        window->activateWindow();
        if (QTest::qWaitForWindowExposed(window, 1500)) {
            static_cast<void>(QTest::qWaitForWindowActive(window, 1000));
            return true;
        }
        window->hide();
        QTest::qWait(100);
    }
    return false;
}

} // namespace velmora::test
