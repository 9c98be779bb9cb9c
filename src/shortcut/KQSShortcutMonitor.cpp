#include "shortcut/KQSShortcutMonitor.h"

#include "foundation/timing/WeakTimer.h"
#include "platform/core/Notice.h"
#include "platform/input/EventMonitor.h"
#include "platform/input/KeyPoster.h"
#include "platform/input/ModifierFlags.h"
#include "shortcut/KQSLocalizedString.h"
#include "widgets/alert/Alert.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace velmora {

namespace {

/// Numbers every hot key of the process, both kinds, failed attempts included.
quint32 g_carbonCounter = 0;

quint32 nextCarbonID() {
    return ++g_carbonCounter;
}

} // namespace

KQSShortcutMonitor &KQSShortcutMonitor::sharedMonitor() {
    // Owned by the application, so that its grabs go before the X connection of the program does.
    static QPointer<KQSShortcutMonitor> monitor;
    if (monitor.isNull()) {
        monitor = new KQSShortcutMonitor(&EventMonitor::shared(), QCoreApplication::instance());
    }
    return *monitor;
}

KQSShortcutMonitor::KQSShortcutMonitor(EventMonitor *events, QObject *parent)
    : QObject(parent), m_grabs(new HotKeyGrabs(this)), m_events(events) {
    if (!m_grabs->isValid()) {
        return;
    }
    connect(m_grabs, &HotKeyGrabs::pressed, this,
            [this](const HotKeyGrabs::Combination &combination) { handleEvent(combination); });
    connect(m_grabs, &HotKeyGrabs::lost, this, [this](const HotKeyGrabs::Combination &combination) {
        for (const Entry &entry : m_hotKeys) {
            if (combinationOf(entry.shortcut) == combination) {
                reportHeld(entry.shortcut);
                return;
            }
        }
    });
    if (optionModifierInvalidInCurrentSystem()) {
        monitorAccessibilityPermissionDidChanged();
    }
}

KQSShortcutMonitor::~KQSShortcutMonitor() {
    unregisterKeyDownSourceRef();
}

bool KQSShortcutMonitor::isValid() const {
    return m_grabs->isValid();
}

bool KQSShortcutMonitor::sameKeyAndModifiers(const KQSShortcut &a, const KQSShortcut &b) {
    return a.carbonFlags() == b.carbonFlags() && a.carbonKeyCode() == b.carbonKeyCode() &&
           a.hasKey() == b.hasKey();
}

HotKeyGrabs::Combination KQSShortcutMonitor::combinationOf(const KQSShortcut &shortcut) {
    return {static_cast<quint16>(shortcut.carbonKeyCode()),
            shortcut.modifierFlags() & ModifierFlag::Modifiers};
}

bool KQSShortcutMonitor::isOptionOnly(const KQSShortcut &shortcut) {
    const quint64 flags = shortcut.modifierFlags() & 0xFFFF0000;
    return flags == ModifierFlag::Option || flags == (ModifierFlag::Option | ModifierFlag::Shift);
}

bool KQSShortcutMonitor::isShortcutPaused(const KQSShortcut &shortcut) const {
    return std::any_of(m_ignoreHotKeyArr.begin(), m_ignoreHotKeyArr.end(),
                       [&](const KQSShortcut &paused) { return sameKeyAndModifiers(paused, shortcut); });
}

bool KQSShortcutMonitor::wantsGrab(const HotKeyGrabs::Combination &combination) const {
    return std::any_of(m_hotKeys.begin(), m_hotKeys.end(), [&](const Entry &entry) {
        return !entry.hotKey.optionHotKey && combinationOf(entry.shortcut) == combination &&
               !isShortcutPaused(entry.shortcut);
    });
}

void KQSShortcutMonitor::syncGrabs() {
    for (const HotKeyGrabs::Combination &held : m_grabs->grabbed()) {
        if (!wantsGrab(held)) {
            m_grabs->ungrab(held);
        }
    }
    for (const Entry &entry : m_hotKeys) {
        const HotKeyGrabs::Combination combination = combinationOf(entry.shortcut);
        if (entry.hotKey.optionHotKey || !wantsGrab(combination) || m_grabs->isGrabbed(combination)) {
            continue;
        }
        if (m_grabs->grab(combination) == HotKeyGrabs::Result::HeldElsewhere) {
            reportHeld(entry.shortcut);
        }
    }
}

void KQSShortcutMonitor::reportHeld(const KQSShortcut &shortcut) {
    Notice::say(QStringLiteral("the hot key %1 is held by another program, so it does nothing here. Quit "
                               "that program or choose another hot key.")
                    .arg(shortcut.description()));
}

bool KQSShortcutMonitor::registerShortcut(const KQSShortcut &shortcut, Action action) {
    if (!isValid() || !shortcut.hasKey()) {
        return false;
    }
    const HotKeyGrabs::Combination combination = combinationOf(shortcut);
    const quint32 carbonID = nextCarbonID();
    bool optionHotKey = false;
    const HotKeyGrabs::Result result = m_grabs->grab(combination);
    if (result != HotKeyGrabs::Result::Taken) {
        if (!isOptionOnly(shortcut) || !optionModifierInvalidInCurrentSystem()) {
            if (result == HotKeyGrabs::Result::HeldElsewhere) {
                reportHeld(shortcut);
            }
            return false;
        }
        if (!accessibilityIsEnabled()) {
            askForAccessibility();
            return false;
        }
        if (!registerKeyDownSourceRef()) {
            return false;
        }
        optionHotKey = true;
    }
    KQSHotKey hotKey{carbonID, std::move(action), optionHotKey};
    const auto it = std::find_if(m_hotKeys.begin(), m_hotKeys.end(),
                                 [&](const Entry &entry) { return entry.shortcut == shortcut; });
    if (it != m_hotKeys.end()) {
        it->hotKey = std::move(hotKey);
    } else {
        m_hotKeys.push_back({shortcut, std::move(hotKey)});
    }
    // A paused shortcut lets go of its key at once.
    syncGrabs();
    return true;
}

void KQSShortcutMonitor::unregisterShortcut(const std::optional<KQSShortcut> &shortcut) {
    if (!shortcut) {
        return;
    }
    const auto it = std::find_if(m_hotKeys.begin(), m_hotKeys.end(), [&](const Entry &entry) {
        return sameKeyAndModifiers(entry.shortcut, *shortcut);
    });
    if (it == m_hotKeys.end()) {
        return;
    }
    m_hotKeys.erase(it);
    syncGrabs();
}

void KQSShortcutMonitor::unregisterAllShortcuts() {
    m_hotKeys.clear();
    m_ignoreHotKeyArr.clear();
    m_grabs->ungrabAll();
}

bool KQSShortcutMonitor::isShortcutRegistered(const KQSShortcut &shortcut) const {
    return std::any_of(m_hotKeys.begin(), m_hotKeys.end(),
                       [&](const Entry &entry) { return sameKeyAndModifiers(entry.shortcut, shortcut); });
}

QList<KQSShortcut> KQSShortcutMonitor::registeredShortcuts() const {
    QList<KQSShortcut> result;
    for (const Entry &entry : m_hotKeys) {
        result << entry.shortcut;
    }
    return result;
}

void KQSShortcutMonitor::pauseMonitorShortcut(const KQSShortcut &shortcut) {
    if (!isShortcutPaused(shortcut)) {
        m_ignoreHotKeyArr << shortcut;
        syncGrabs();
    }
}

void KQSShortcutMonitor::pauseMonitorShortcuts(const QList<KQSShortcut> &shortcuts) {
    for (const KQSShortcut &shortcut : shortcuts) {
        pauseMonitorShortcut(shortcut);
    }
}

void KQSShortcutMonitor::continueMonitorShortcut(const KQSShortcut &shortcut) {
    const auto it =
        std::find_if(m_ignoreHotKeyArr.begin(), m_ignoreHotKeyArr.end(),
                     [&](const KQSShortcut &paused) { return sameKeyAndModifiers(paused, shortcut); });
    if (it != m_ignoreHotKeyArr.end()) {
        m_ignoreHotKeyArr.erase(it);
        syncGrabs();
    }
}

void KQSShortcutMonitor::continueMonitorAllShortcuts() {
    if (!m_ignoreHotKeyArr.isEmpty()) {
        m_ignoreHotKeyArr.clear();
        syncGrabs();
    }
}

void KQSShortcutMonitor::handleEvent(const HotKeyGrabs::Combination &combination) {
    for (const Entry &entry : m_hotKeys) {
        if (entry.hotKey.optionHotKey || isShortcutPaused(entry.shortcut) ||
            combinationOf(entry.shortcut) != combination) {
            continue;
        }
        if (entry.hotKey.action) {
            schedule(entry.hotKey.action);
        }
        return;
    }
}

void KQSShortcutMonitor::schedule(const Action &action) {
    // After the key event: an action may change the registry or show windows.
    QTimer::singleShot(0, this, [action] { action(); });
}

bool KQSShortcutMonitor::optionModifierInvalidInCurrentSystem() {
    // Those are versions of another system's hot-key service; X11 grabs take any modifiers.
    return false;
}

bool KQSShortcutMonitor::accessibilityIsEnabled() {
    return KeyPoster::shared().isAvailable();
}

void KQSShortcutMonitor::askForAccessibility() {
    // The alert says what is missing; this desktop has no settings page to lead to.
    static_cast<void>(Alert::showModal(
        KQSLocalizedString(QStringLiteral("Kind tips")),
        KQSLocalizedString(QStringLiteral("Accessibility Tips")), nullptr,
        {KQSLocalizedString(QStringLiteral("To Authorize")), KQSLocalizedString(QStringLiteral("Cancel"))}));
}

bool KQSShortcutMonitor::registerKeyDownSourceRef() {
    if (!m_tap.isNull()) {
        return true;
    }
    if (m_events == nullptr || !m_events->canMonitorGlobally()) {
        return false;
    }
    m_tap = m_events->addGlobalMonitor(EventMaskBits::KeyDown, this, [this](const InputEvent &event) {
        if ((event.modifierFlags & ModifierFlag::Option) != 0) {
            handleOptionFlags(event.modifierFlags, event.keyCode);
        }
    });
    return !m_tap.isNull();
}

void KQSShortcutMonitor::unregisterKeyDownSourceRef() {
    if (!m_tap.isNull() && m_events != nullptr) {
        m_events->removeMonitor(m_tap);
    }
    m_tap = MonitorToken();
}

void KQSShortcutMonitor::monitorAccessibilityPermissionDidChanged() {
    if (!optionModifierInvalidInCurrentSystem() || !m_timer.isNull()) {
        return;
    }
    m_timer = WeakTimer::create(1.0, this, true, [this](WeakTimer &) {
        if (accessibilityIsEnabled()) {
            registerKeyDownSourceRef();
        } else {
            unregisterKeyDownSourceRef();
        }
    });
    if (!m_timer.isNull()) {
        m_timer->schedule();
        m_timer->fire();
    }
}

bool KQSShortcutMonitor::handleOptionFlags(quint64 flags, quint16 keyCode) {
    for (const Entry &entry : m_hotKeys) {
        if (entry.shortcut.keyCode() != keyCode ||
            entry.shortcut.modifierFlags() != (flags & KQSShortcut::kModifierMask)) {
            continue;
        }
        if (isShortcutPaused(entry.shortcut) || !entry.hotKey.action) {
            return false;
        }
        // An X server rings no bell for a key that a program only watches, so there is no alert volume to
        // mute around the action.
        schedule(entry.hotKey.action);
        return true;
    }
    return false;
}

} // namespace velmora
