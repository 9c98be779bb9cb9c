#include "HelperAppDelegate.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoraHelper"));
    velmora::HelperAppDelegate delegate;
    QTimer::singleShot(0, &delegate, &velmora::HelperAppDelegate::applicationDidFinishLaunching);
    const int status = QCoreApplication::exec();
    delegate.applicationWillTerminate();
    return status;
}
