#include "support/ShowWindow.h"

#include <QDir>
#include <QLockFile>
#include <QTest>
#include <QWidget>

namespace velmora::test {

void holdDesktop() {
    // One lock per X display, in the temporary folder that every test process of this desktop shares. It goes
    // at exit; a process that dies leaves a lock that the next one sees is stale.
    static QLockFile lock(QDir::tempPath() +
                          QStringLiteral("/velmora-desktop-%1.lock")
                              .arg(qEnvironmentVariable("DISPLAY").remove(QLatin1Char(':'))));
    if (!lock.isLocked()) {
        lock.setStaleLockTime(10 * 60 * 1000);
        static_cast<void>(lock.tryLock(100000));
    }
}

bool showWindow(QWidget *window) {
    holdDesktop();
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
