#pragma once

#include <QMap>
#include <QProcess>
#include <QString>

namespace velmora::test {

/// What a screen reader does to the desktop: while this lives, a process of its own listens on the session's
/// accessibility bus for every key and for focus changes, and consumes nothing. A Qt program that starts
/// after it with `environment()` then meets Qt's bridge as a screen reader's user does: the bridge holds back
/// each key press and release, asks the bus about it, and sends the window a copy of it (not spontaneous,
/// without a time stamp).
class ScreenReaderBus {
public:
    /// Starts the listener and waits, bounded, until it listens.
    ScreenReaderBus();
    ~ScreenReaderBus();
    ScreenReaderBus(const ScreenReaderBus &) = delete;
    ScreenReaderBus &operator=(const ScreenReaderBus &) = delete;

    [[nodiscard]] bool isListening() const { return m_listening; }
    /// The variables that turn Qt's bridge on in a program started with them.
    [[nodiscard]] static QMap<QString, QString> environment();

    /// Runs the disabled test `test` of this test program as a child that meets the listener; true when it
    /// ran and passed. What it writes goes to this program's output.
    [[nodiscard]] bool runChildTest(const QString &test, int timeoutMs = 120000);

private:
    QProcess m_listener;
    bool m_listening = false;
    /// The listener brought the accessibility bus up, so it goes with the listener.
    bool m_startedBus = false;
};

/// Whether the session's accessibility bus is up.
[[nodiscard]] bool accessibilityBusIsUp();
/// Ends the session's accessibility bus and waits, bounded, until it is gone, so that the next start of it is
/// one that a Qt program in this process sees; false when it stayed. The desktop of a test is its own.
bool stopAccessibilityBus(int timeoutMs = 10000);

/// In a program under the bridge: taps Shift through the X server, into the window with the focus, until the
/// bridge's copy of it arrives; false when none came in time. The bridge hands keys on in order, so every key
/// pressed before has then arrived too.
[[nodiscard]] bool catchUpWithBridge(int timeoutMs = 20000);

/// In a program under the bridge: registers one more listener, as a screen reader does that starts after the
/// program, so that the bridge puts its key filter in front of the program's own; waits until a real key
/// reaches the program only as the bridge's copy.
[[nodiscard]] bool bringBridgeToFront(int timeoutMs = 20000);

} // namespace velmora::test
