#include "app/AppDelegate.h"
#include "app/AppManager.h"
#include "app/AppProviders.h"
#include "foundation/process/AppRelaunch.h"
#include "platform/core/BundleInfo.h"
#include "platform/core/Notice.h"
#include "platform/instance/SingleInstance.h"
#include "platform/pasteboard/Pasteboard.h"
#include "preferences/window/PreferencesArtwork.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <unistd.h>

namespace {

int quitPipe[2] = {-1, -1};

/// The desktop ends the session with SIGTERM: the program then quits as from its menu, so that what the
/// user copied here is handed to the clipboard manager first.
void quitOnTermination(QObject *context) {
    if (::pipe(quitPipe) != 0) {
        return;
    }
    auto *notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier] {
        char byte = 0;
        static_cast<void>(::read(quitPipe[0], &byte, 1));
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = [](int) {
        const char byte = 1;
        static_cast<void>(::write(quitPipe[1], &byte, 1));
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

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
    // Every window, the reply editor and manager among them, shows the program's icon in its title bar and
    // task-bar entry rather than the window manager's blank one.
    QApplication::setWindowIcon(PreferencesArtwork::icon(BundleInfo::identifier()));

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
    quitOnTermination(&delegate);

    const int status = QApplication::exec();
    delegate.applicationWillTerminate();
    // A restart's new process takes the lock and the hot key as soon as it starts.
    manager.shutdown();
    instance.release();
    // A copy made here stays pasteable after we are gone.
    Pasteboard::handOverGeneral();
    AppRelaunch::startRequested();
    return status;
}
