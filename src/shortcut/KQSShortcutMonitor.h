#pragma once

#include "platform/input/HotKeyGrabs.h"
#include "platform/input/MonitorToken.h"
#include "shortcut/KQSHotKey.h"
#include "shortcut/KQSShortcut.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class AlertVolume;
class EventMonitor;
class WeakTimer;

/// The registry of global hot keys: a shortcut and the action that runs when it is pressed, wherever the user
/// is working. Main thread.
///
/// - A registered, unpaused shortcut holds a key grab on the X display (HotKeyGrabs): every Caps Lock and Num
///   Lock variant, one action per press however long it is held, taken again after a layout change.
/// - A paused shortcut does not fire and lets go of its grab, so that a recorder sees the keys; continuing
///   takes it again.
/// - A shortcut that another program holds is not registered, and that is said on stderr; so is a grab lost
///   after a layout change or when continuing.
/// - Actions run from the event loop, after the key event has been handled.
/// - The key-down route silences the desktop's alert sound just before it runs an action, and gives the
/// volume
///   back at the next alert sound, since the same key press may also ring the bell.
class KQSShortcutMonitor : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    /// The program's monitor, made on first use. Without an X server it holds nothing: every operation does
    /// nothing and answers false.
    static KQSShortcutMonitor &sharedMonitor();

    /// A monitor of its own on $DISPLAY; `events` is where the Option-only route watches key-downs, and
    /// `alertVolume` the alert sound it silences (on the systems of that route, the X bell when none is
    /// handed in; elsewhere none).
    explicit KQSShortcutMonitor(EventMonitor *events = nullptr, QObject *parent = nullptr,
                                AlertVolume *alertVolume = nullptr);
    ~KQSShortcutMonitor() override;

    [[nodiscard]] bool isValid() const;

    /// True when the shortcut now fires the action (an equal shortcut's entry is replaced). False for a
    /// shortcut without a key, for a key this keyboard lacks, and for one that another program holds.
    bool registerShortcut(const KQSShortcut &shortcut, Action action);
    /// Removes the first entry whose key and modifiers match; absent does nothing.
    void unregisterShortcut(const std::optional<KQSShortcut> &shortcut);
    /// Removes every entry and empties the pause list; every grab is let go when this returns.
    void unregisterAllShortcuts();
    [[nodiscard]] bool isShortcutRegistered(const KQSShortcut &shortcut) const;
    /// The registered shortcuts in the order they were registered.
    [[nodiscard]] QList<KQSShortcut> registeredShortcuts() const;

    void pauseMonitorShortcut(const KQSShortcut &shortcut);
    void pauseMonitorShortcuts(const QList<KQSShortcut> &shortcuts);
    void continueMonitorShortcut(const KQSShortcut &shortcut);
    void continueMonitorAllShortcuts();
    [[nodiscard]] bool isShortcutPaused(const KQSShortcut &shortcut) const;

    /// True on the system versions whose hot-key service refuses Option-only shortcuts, which then take the
    /// key-down route below. No X11 system is one of them.
    [[nodiscard]] static bool optionModifierInvalidInCurrentSystem();
    /// Whether this program may watch and post keys: the X server has XTEST.
    [[nodiscard]] static bool accessibilityIsEnabled();

    /// The key-down route: a global key-down monitor that serves the Option-only hot keys. True when it is
    /// installed. It can only watch: the key also reaches the front window.
    bool registerKeyDownSourceRef();
    void unregisterKeyDownSourceRef();
    /// Polls the permission every second and installs or removes the key-down route to match (only on the
    /// systems of optionModifierInvalidInCurrentSystem()).
    void monitorAccessibilityPermissionDidChanged();
    /// The key-down route's dispatch: true when a hot key with this key code and these modifiers had its
    /// action scheduled.
    bool handleOptionFlags(quint64 flags, quint16 keyCode);

    /// The alert sounded: the volume that the key-down route silenced is given back.
    void systemBeepNotification();
    /// Whether the key-down route has silenced the alert volume and waits for the next alert sound.
    [[nodiscard]] bool isAlertVolumeMuted() const { return m_alertMuted; }

    /// Whether the key-down route is installed.
    [[nodiscard]] bool hasKeyDownSource() const { return !m_tap.isNull(); }

private:
    struct Entry {
        KQSShortcut shortcut;
        KQSHotKey hotKey;
    };

    /// The same key and the same four modifiers: how removal and the pause list compare.
    [[nodiscard]] static bool sameKeyAndModifiers(const KQSShortcut &a, const KQSShortcut &b);
    [[nodiscard]] static bool isOptionOnly(const KQSShortcut &shortcut);
    [[nodiscard]] bool wantsGrab(const HotKeyGrabs::Combination &combination) const;
    /// Takes or lets go of grabs until they are those of the registered, unpaused hot keys; reports grabs
    /// that others hold.
    void syncGrabs();
    void handleEvent(const HotKeyGrabs::Combination &combination);
    void schedule(const Action &action);
    static void reportHeld(const KQSShortcut &shortcut);
    static void askForAccessibility();
    /// Saves the alert volume and sets it to 0, unless it is silenced already, 0, or cannot be read.
    void muteAlertVolume();

    HotKeyGrabs *m_grabs = nullptr;
    EventMonitor *m_events = nullptr;
    std::vector<Entry> m_hotKeys;
    QList<KQSShortcut> m_ignoreHotKeyArr;
    MonitorToken m_tap;
    QPointer<WeakTimer> m_timer;
    QPointer<AlertVolume> m_alertVolume;
    double m_savedAlertVolume = 0;
    bool m_alertMuted = false;
};

} // namespace velmora
