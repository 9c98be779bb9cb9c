#include "platform/input/LocalInputFilter.h"

#include "platform/input/EventMonitor.h"
#include "platform/input/KeyCodeTable.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>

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

bool LocalInputFilter::eventFilter(QObject *watched, QEvent *event) {
    std::optional<InputEvent> input;
    Sight sight{};
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool press = event->type() != QEvent::KeyRelease;
        sight = {press ? EventType::KeyDown : EventType::KeyUp,
                 key->timestamp(),
                 key->nativeScanCode(),
                 key->key(),
                 {},
                 key->isAutoRepeat()};
        if (m_last == sight) {
            break;
        }
        // A pop-up list may close on the shortcut check of the Return that chose in it: the key press that
        // follows, to the window, is the list's key all the same.
        if (!keysBelongToAPopup()) {
            input = fromKeyEvent(*key, press);
        }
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
        input = fromMouseEvent(*mouse);
        break;
    }
    default:
        return QObject::eventFilter(watched, event);
    }

    bool swallowed = m_lastSwallowed;
    if (m_last != sight) {
        m_last = sight;
        swallowed = input.has_value() && !m_monitor.takeLocal(*input);
        // A handler may have run a nested event loop, which showed other events to this filter.
        m_last = sight;
        m_lastSwallowed = swallowed;
    }
    if (swallowed && event->type() == QEvent::ShortcutOverride) {
        // Accepted, so that no shortcut takes the key; the key press that follows is swallowed too.
        event->accept();
    }
    return swallowed;
}

} // namespace velmora
