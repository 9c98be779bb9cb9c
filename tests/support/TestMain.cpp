// Every test program starts here: a real QApplication on the private X server that scripts/test made, and a
// fresh temporary home for each process, so no test sees the user's files or another test's.
#include "support/TestHome.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    velmora::test::TestHome home;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Windows that a test left up for a while of their own (a toast that hides itself later) go before the
    // application does, so that the leak checker sees only what nothing would ever free.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->parent() == nullptr) {
            window->deleteLater();
        }
    }
    // Twice: what a window owned goes once the window has.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
