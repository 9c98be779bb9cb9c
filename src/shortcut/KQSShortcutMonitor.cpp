#include "shortcut/KQSShortcutMonitor.h"

#include "foundation/timing/WeakTimer.h"
#include "platform/core/Notice.h"
#include "platform/input/EventMonitor.h"
#include "platform/input/KeyPoster.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/XBellVolume.h"
#include "platform/notify/DistributedNotificationCenter.h"
#include "shortcut/KQSLocalizedString.h"
#include "widgets/alert/Alert.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

Q_LOGGING_CATEGORY(lcHotKeys, "velmora.hotkeys", QtInfoMsg)

/// The distributed notification of a system that announces its alert sounds on the bus.
const QString kSystemBeep = QStringLiteral("com.apple.systemBeep");

} // namespace

KQSShortcutMonitor &KQSShortcutMonitor::sharedMonitor() {
    // Owned by the application, so that its grabs go before the X connection of the program does.
    static QPointer<KQSShortcutMonitor> monitor;
    if (monitor.isNull()) {
        monitor = new KQSShortcutMonitor(&EventMonitor::shared(), QCoreApplication::instance());
    }
    return *monitor;
}

KQSShortcutMonitor::KQSShortcutMonitor(EventMonitor *events, QObject *parent, AlertVolume *alertVolume)
    : QObject(parent), m_grabs(new HotKeyGrabs(this)), m_events(events), m_alertVolume(alertVolume) {
    if (!m_grabs->isValid()) {
        return;
    }
    if (m_alertVolume.isNull() && optionModifierInvalidInCurrentSystem()) {
        m_alertVolume = new XBellVolume(this);
        DistributedNotificationCenter::shared().addObserver(
            this, kSystemBeep, [this](const Notification &) { systemBeepNotification(); });
    }
    if (!m_alertVolume.isNull()) {
        connect(m_alertVolume, &AlertVolume::beeped, this, [this] { systemBeepNotification(); });
    }
    connect(m_grabs, &HotKeyGrabs::pressed, this,
            [this](const HotKeyGrabs::Combination &combination) { handleEvent(combination); });
    connect(m_grabs, &HotKeyGrabs::lost, this, [this](const HotKeyGrabs::Combination &combination) {
        for (const Entry &entry : m_hotKeys) {
            if (KQSHotKey::combinationOf(entry.shortcut) == combination) {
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
    if (optionModifierInvalidInCurrentSystem()) {
        DistributedNotificationCenter::shared().removeObserver(this, kSystemBeep);
    }
}

bool KQSShortcutMonitor::isValid() const {
    return m_grabs->isValid();
}

bool KQSShortcutMonitor::sameKeyAndModifiers(const KQSShortcut &a, const KQSShortcut &b) {
    return a.carbonFlags() == b.carbonFlags() && a.carbonKeyCode() == b.carbonKeyCode() &&
           a.hasKey() == b.hasKey();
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
        return !entry.hotKey.isOptionHotKey() && KQSHotKey::combinationOf(entry.shortcut) == combination &&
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
        const HotKeyGrabs::Combination combination = KQSHotKey::combinationOf(entry.shortcut);
        if (entry.hotKey.isOptionHotKey() || !wantsGrab(combination) || m_grabs->isGrabbed(combination)) {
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
    HotKeyGrabs::Result result = HotKeyGrabs::Result::Taken;
    std::optional<KQSHotKey> registered =
        KQSHotKey::registeredHotKeyWithShortcut(shortcut, *m_grabs, &result);
    if (!registered) {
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
        registered = KQSHotKey::registeredOptionHotKeyWithShortcut(shortcut);
    }
    KQSHotKey hotKey = std::move(*registered);
    hotKey.action = std::move(action);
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
        if (entry.hotKey.isOptionHotKey() || isShortcutPaused(entry.shortcut) ||
            KQSHotKey::combinationOf(entry.shortcut) != combination) {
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
        muteAlertVolume();
        schedule(entry.hotKey.action);
        return true;
    }
    return false;
}

void KQSShortcutMonitor::muteAlertVolume() {
    if (m_alertMuted || m_alertVolume.isNull() || !m_alertVolume->isAvailable()) {
        return;
    }
    const AlertVolume::Reading reading = m_alertVolume->volume();
    m_savedAlertVolume = std::numeric_limits<double>::quiet_NaN();
    if (reading.volume) {
        m_savedAlertVolume = *reading.volume;
    } else {
        qCWarning(lcHotKeys).noquote()
            << QStringLiteral("Getting alert volume got error %1").arg(reading.error);
    }
    // Not a number compares false: an unreadable volume is left alone.
    if (m_savedAlertVolume > 0 && m_alertVolume->setVolume(0.0f)) {
        m_alertMuted = true;
    }
}

void KQSShortcutMonitor::systemBeepNotification() {
    if (!m_alertMuted) {
        return;
    }
    m_alertMuted = false;
    if (!m_alertVolume.isNull()) {
        m_alertVolume->setVolume(static_cast<float>(m_savedAlertVolume));
    }
}

} // namespace velmora
