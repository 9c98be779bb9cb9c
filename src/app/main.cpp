#include "app/AppDelegate.h"
#include "app/AppManager.h"
#include "app/AppProviders.h"
#include "foundation/process/AppRelaunch.h"
#include "platform/core/BundleInfo.h"
#include "platform/core/Notice.h"
#include "platform/instance/SingleInstance.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

namespace {

/// The arguments that are URLs of our scheme, as the desktop's opener passes them.
QList<QUrl> schemeArguments(const QStringList &arguments) {
    QList<QUrl> urls;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QUrl url(arguments[i], QUrl::StrictMode);
        if (url.isValid() &&
            url.scheme().compare(QLatin1String("velmoraoffline"), Qt::CaseInsensitive) == 0) {
            urls << url;
        }
    }
    return urls;
}

} // namespace

int main(int argc, char *argv[]) {
    using namespace velmora;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        QTextStream(stderr) << "Velmora needs a graphical desktop: no display is set.\n";
        return 1;
    }
    // X11 only: in a Wayland session this runs through XWayland.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(BundleInfo::name());
    QApplication::setApplicationVersion(BundleInfo::version());
    QApplication::setOrganizationDomain(QStringLiteral("velmora.app"));
    QApplication::setQuitOnLastWindowClosed(false);

    const QList<QUrl> urls = schemeArguments(QCoreApplication::arguments());
    SingleInstance instance;
    if (!instance.claim()) {
        // Another start of the program: the running one answers it, and this one ends.
        if (!(urls.isEmpty() ? instance.sendReopen() : instance.sendOpenURLs(urls))) {
            Notice::say(QStringLiteral("Velmora is running already, but does not answer."));
            return 1;
        }
        return 0;
    }

    AppManager &manager = AppManager::share();
    manager.setProviders(programProviders());
    AppDelegate delegate(manager);
    if (!urls.isEmpty()) {
        delegate.openURLs(urls);
    }
    QObject::connect(&instance, &SingleInstance::reopenRequested, &delegate, [&delegate, &manager] {
        delegate.applicationShouldHandleReopen(manager.isShortcutVisible());
    });
    QObject::connect(&instance, &SingleInstance::openURLsRequested, &delegate, &AppDelegate::openURLs);
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);

    const int status = QApplication::exec();
    delegate.applicationWillTerminate();
    // A restart's new process takes the lock and the hot key as soon as it starts.
    manager.shutdown();
    instance.release();
    AppRelaunch::startRequested();
    return status;
}
