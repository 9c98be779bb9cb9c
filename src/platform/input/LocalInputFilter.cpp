#include "platform/input/LocalInputFilter.h"

#include "platform/input/EventMonitor.h"
#include "platform/input/KeyCodeTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace velmora {
namespace {

bool isModifierQtKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

quint64 flagOfQtKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
        return ModifierFlag::Shift;
    case Qt::Key_Control:
        return ModifierFlag::Control;
    case Qt::Key_Alt:
        return ModifierFlag::Option;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return ModifierFlag::Command;
    case Qt::Key_CapsLock:
        return ModifierFlag::CapsLock;
    default:
        return 0;
    }
}

/// How long a judged key waits for its copies: the bridge gives the bus a tenth of a second, and a busy
/// program reads the answer later.
constexpr qint64 kCopyWaitMs = 2000;
constexpr size_t kMostHeld = 32;

/// The accessibility bridge's copy of a key event, or an event that this program made.
bool isCopy(const QKeyEvent &key) {
    return !key.spontaneous() && key.timestamp() == 0;
}

qint64 steadyMs() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

bool LocalInputFilter::keysBelongToAPopup() {
    // A menu or list takes every key while it is open, though the window under it is still the active one.
    return QApplication::activePopupWidget() != nullptr ||
           qobject_cast<const QFileDialog *>(QApplication::activeWindow()) != nullptr;
}

LocalInputFilter::LocalInputFilter(EventMonitor &monitor) : m_monitor(monitor) {
    QCoreApplication::instance()->installEventFilter(this);
}

LocalInputFilter::~LocalInputFilter() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

std::optional<InputEvent> LocalInputFilter::fromKeyEvent(const QKeyEvent &event, bool press) {
    InputEvent input;
    input.pressed = press;
    input.timestamp = static_cast<double>(event.timestamp()) / 1000.0;
    input.nativeKeycode = event.nativeScanCode();
    input.isRepeat = event.isAutoRepeat();
    const quint32 keysym = event.nativeVirtualKey();
    const bool fromServer = event.nativeScanCode() != 0;
    const std::optional<quint16> code = fromServer
                                            ? KeyCodeTable::virtualKeyForKeycode(event.nativeScanCode())
                                            : KeyCodeTable::virtualKeyForQtKey(event.key());
    input.keyCode = code.value_or(VirtualKey::Unknown);

    const bool modifierKey =
        fromServer && keysym != 0 ? KeyCodeTable::isModifierKeysym(keysym) : isModifierQtKey(event.key());
    if (!fromServer) {
        // A program made this event: its modifiers already say what is held.
        input.modifierFlags = KeyCodeTable::modifierFlagsForQt(event.modifiers());
    } else {
        // The X state is the one before this key; a modifier key changes it by its own bit.
        input.modifierFlags = KeyCodeTable::modifierFlagsForXMask(event.nativeModifiers());
    }
    if (modifierKey) {
        if (input.isRepeat) {
            return std::nullopt;
        }
        input.type = EventType::FlagsChanged;
        if (fromServer) {
            const quint64 flag =
                keysym != 0 ? KeyCodeTable::modifierFlagForKeysym(keysym) : flagOfQtKey(event.key());
            if (flag == ModifierFlag::CapsLock) {
                input.modifierFlags ^= press ? flag : 0;
            } else if (press) {
                input.modifierFlags |= flag;
            } else {
                input.modifierFlags &= ~flag;
            }
        }
        return input;
    }
    input.type = press ? EventType::KeyDown : EventType::KeyUp;
    return input;
}

std::optional<InputEvent> LocalInputFilter::fromMouseEvent(const QMouseEvent &event) {
    InputEvent input;
    switch (event.button()) {
    case Qt::LeftButton:
        input.type = EventType::LeftMouseDown;
        input.button = 1;
        break;
    case Qt::RightButton:
        input.type = EventType::RightMouseDown;
        input.button = 3;
        break;
    case Qt::MiddleButton:
        input.type = EventType::OtherMouseDown;
        input.button = 2;
        break;
    case Qt::BackButton:
        input.type = EventType::OtherMouseDown;
        input.button = 8;
        break;
    case Qt::ForwardButton:
        input.type = EventType::OtherMouseDown;
        input.button = 9;
        break;
    default:
        return std::nullopt;
    }
    input.timestamp = static_cast<double>(event.timestamp()) / 1000.0;
    input.location = event.globalPosition().toPoint();
    input.modifierFlags = KeyCodeTable::modifierFlagsForQt(event.modifiers());
    return input;
}

std::optional<bool> LocalInputFilter::answerForCopy(QObject *watched, const QKeyEvent &key, bool press) {
    // A copy goes to the window first; Qt then sends the widget a shortcut check without a keycode, and the
    // copy itself. Only the window's sight starts a new one.
    if (key.type() == QEvent::ShortcutOverride || !watched->isWindowType()) {
        if (m_copy && m_copy->press == press && m_copy->code == key.key() &&
            (key.nativeScanCode() == 0 || key.nativeScanCode() == m_copy->native)) {
            return m_copy->swallowed;
        }
        return std::nullopt;
    }
    m_copy.reset();
    const auto found = std::find_if(m_held.begin(), m_held.end(), [&](const Held &held) {
        return held.press == press && held.native == key.nativeScanCode() && held.code == key.key();
    });
    if (found == m_held.end()) {
        return std::nullopt;
    }
    m_copy = *found;
    m_held.erase(found);
    return m_copy->swallowed;
}

void LocalInputFilter::hold(const QKeyEvent &key, bool press, bool swallowed) {
    const qint64 now = steadyMs();
    while (!m_held.empty() && (m_held.size() >= kMostHeld || m_held.front().when < now - kCopyWaitMs)) {
        m_held.pop_front();
    }
    m_held.push_back({press, key.nativeScanCode(), key.key(), swallowed, now});
}

bool LocalInputFilter::eventFilter(QObject *watched, QEvent *event) {
    std::optional<InputEvent> input;
    Sight sight{};
    bool popupKey = false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool press = event->type() != QEvent::KeyRelease;
        if (isCopy(*key)) {
            if (const std::optional<bool> answer = answerForCopy(watched, *key, press)) {
                if (*answer && event->type() == QEvent::ShortcutOverride) {
                    event->accept();
                }
                return *answer;
            }
        }
        sight = {press ? EventType::KeyDown : EventType::KeyUp,
                 key->timestamp(),
                 key->nativeScanCode(),
                 key->key(),
                 {},
                 key->isAutoRepeat()};
        if (m_last == sight) {
            break;
        }
        m_lastTime = key->timestamp() != 0 ? key->timestamp() : m_lastTime;
        input = fromKeyEvent(*key, press);
        if (input && key->timestamp() == 0) {
            // A copy has no time of its own; a monitor that measures time gets the latest one known.
            input->timestamp = static_cast<double>(m_lastTime) / 1000.0;
        }
        if (input && key->timestamp() != 0 && key->nativeScanCode() != 0) {
            // A key held down repeats as a let-go and a press of the same moment. Qt tells them apart by
            // looking ahead for the press, which a busy program may not have read yet.
            const KeyMoment moment{key->nativeScanCode(), key->timestamp()};
            if (input->type == EventType::KeyDown && m_lastLetGo == moment) {
                input->isRepeat = true;
            }
            m_lastLetGo = input->type == EventType::KeyUp ? std::optional<KeyMoment>(moment) : std::nullopt;
        }
        // A pop-up list may close on the shortcut check of the Return that chose in it: the key press that
        // follows, to the window, is the list's key all the same.
        popupKey = keysBelongToAPopup();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // a second press brings both; it is one event, with one answer
        const auto *mouse = static_cast<QMouseEvent *>(event);
        sight = {EventType::LeftMouseDown,
                 mouse->timestamp(),
                 0,
                 static_cast<int>(mouse->button()),
                 mouse->globalPosition().toPoint(),
                 false};
        if (m_last == sight) {
            break;
        }
        m_lastTime = mouse->timestamp() != 0 ? mouse->timestamp() : m_lastTime;
        input = fromMouseEvent(*mouse);
        break;
    }
    default:
        return QObject::eventFilter(watched, event);
    }

    bool swallowed = m_lastSwallowed;
    const bool judged = m_last != sight;
    if (judged) {
        m_last = sight;
        if (popupKey) {
            // The menu keeps its keys; the triggers that watch other programs' keys may watch these too.
            swallowed = false;
            if (input) {
                m_monitor.watchLocal(*input);
            }
        } else {
            swallowed = input.has_value() && !m_monitor.takeLocal(*input);
        }
        // A handler may have run a nested event loop, which showed other events to this filter.
        m_last = sight;
        m_lastSwallowed = swallowed;
    }
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress ||
        event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool press = event->type() != QEvent::KeyRelease;
        if (isCopy(*key)) {
            if (judged && watched->isWindowType()) {
                m_copy = Held{press, key->nativeScanCode(), key->key(), swallowed, 0};
            }
        } else if (judged) {
            // The bridge, when it runs after this filter, holds what is let through and copies it later.
            hold(*key, press, swallowed);
        }
        if (!isCopy(*key) && swallowed && event->type() != QEvent::ShortcutOverride) {
            // Swallowed here, the key goes no further: no copy of it will come.
            const auto held = std::find_if(m_held.rbegin(), m_held.rend(), [&](const Held &entry) {
                return entry.press == press && entry.native == key->nativeScanCode() &&
                       entry.code == key->key();
            });
            if (held != m_held.rend()) {
                m_held.erase(std::next(held).base());
            }
        }
    }
    if (swallowed && event->type() == QEvent::ShortcutOverride) {
        // Accepted, so that no shortcut takes the key; the key press that follows is swallowed too.
        event->accept();
    }
    return swallowed;
}

} // namespace velmora
