#pragma once

#include <QObject>
#include <QPointer>

namespace velmora {

/// The hidden switch of the log: while its monitor is installed, Shift-Ctrl-Alt-Super-P turns KX_LOG_RELEASE
/// over and the same chord with M turns KX_LOG_MORE over. Nothing in the program installs it, so logging
/// stays off. It watches key presses to Velmora's own windows only; key events are not logged.
class KXLogMonitor : public QObject {
    Q_OBJECT
public:
    /// The one instance, made on first use on the main thread.
    static KXLogMonitor &shared();

    /// Installs the monitor when it is not installed, and on every call schedules its removal 30 s later.
    void addKeyMonitor();
    /// Removes the monitor; the switches keep their values.
    void removeKeyMonitor();
    [[nodiscard]] bool isMonitoring() const { return m_localMonitor != nullptr; }

    /// The test both monitors apply to a key press: the chord flips a switch, anything else does nothing.
    static void handleKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KXLogMonitor() = default;
    // The application-wide event filter while installed; absent otherwise.
    QPointer<QObject> m_localMonitor;
};

} // namespace velmora
