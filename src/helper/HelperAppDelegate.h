#pragma once

#include <QObject>

namespace velmora {

/// The login item's whole work: ask the desktop to open Velmora through its URL scheme, then quit 10 s later
/// whatever became of that. Velmora, opened by its URL, starts without showing its settings window.
class HelperAppDelegate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Opens "velmoraoffline://" and schedules the quit.
    void applicationDidFinishLaunching();
    void applicationWillTerminate() {}
    [[nodiscard]] static bool applicationSupportsSecureRestorableState() { return true; }
};

} // namespace velmora
