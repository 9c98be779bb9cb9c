#include "HelperAppDelegate.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

namespace velmora {

namespace {
constexpr int kQuitDelayMs = 10'000;
}

void HelperAppDelegate::applicationDidFinishLaunching() {
    // The desktop's opener finds the handler of the scheme; an argument list keeps any shell out of it.
    QProcess::startDetached(QStringLiteral("xdg-open"), {QStringLiteral("velmoraoffline://")});
    QTimer::singleShot(kQuitDelayMs, this, [] { QCoreApplication::quit(); });
}

} // namespace velmora
