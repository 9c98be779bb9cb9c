#include "platform/core/BundleInfo.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        QTextStream(stderr) << "Velmora needs a graphical desktop: no display is set.\n";
        return 1;
    }
    // X11 only: in a Wayland session this runs through XWayland.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(velmora::BundleInfo::name());
    QApplication::setApplicationVersion(velmora::BundleInfo::version());
    QApplication::setOrganizationDomain(QStringLiteral("velmora.app"));
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}
