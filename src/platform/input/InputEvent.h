#pragma once

#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"

#include <QPoint>
#include <QtGlobal>

namespace velmora {

/// Kinds of input event, numbered as stored masks expect (a mask bit is 1 << kind).
enum class EventType : quint8 {
    LeftMouseDown = 1,
    RightMouseDown = 3,
    KeyDown = 10,
    KeyUp = 11,
    /// A modifier key went down or up; a modifier key gives no key-down or key-up.
    FlagsChanged = 12,
    OtherMouseDown = 25,
};

/// A set of event kinds: the bit 1 << kind for each.
using EventMask = quint64;

[[nodiscard]] constexpr EventMask maskOf(EventType type) {
    return EventMask{1} << static_cast<quint8>(type);
}

namespace EventMaskBits {
inline constexpr EventMask LeftMouseDown = maskOf(EventType::LeftMouseDown);
inline constexpr EventMask RightMouseDown = maskOf(EventType::RightMouseDown);
inline constexpr EventMask OtherMouseDown = maskOf(EventType::OtherMouseDown);
inline constexpr EventMask KeyDown = maskOf(EventType::KeyDown);
inline constexpr EventMask KeyUp = maskOf(EventType::KeyUp);
inline constexpr EventMask FlagsChanged = maskOf(EventType::FlagsChanged);
inline constexpr EventMask MouseDown = LeftMouseDown | RightMouseDown;
inline constexpr EventMask Keys = KeyDown | KeyUp;
} // namespace EventMaskBits

/// One keyboard or mouse event as monitors see it. Never logged: it may be part of a password.
struct InputEvent {
    EventType type = EventType::KeyDown;
    /// The virtual key code; VirtualKey::Unknown for mouse events and keys outside the table.
    quint16 keyCode = VirtualKey::Unknown;
    /// The modifier word after this event (for FlagsChanged: with the new state of the key).
    quint64 modifierFlags = 0;
    /// Seconds on the X server's clock; only differences between events mean anything.
    double timestamp = 0;
    /// Where the pointer was, in screen coordinates (origin top left).
    QPoint location;
    /// The key or button went down (for FlagsChanged: the modifier key went down rather than up).
    bool pressed = true;
    /// A key-down that the key's auto-repeat made.
    bool isRepeat = false;
    /// The X keycode (0 for mouse events, and for events that a program made without one).
    quint32 nativeKeycode = 0;
    /// The X button for mouse events (1 left, 2 middle, 3 right, 8 and 9 side buttons).
    int button = 0;
};

/// True when `mask` takes events of the event's kind.
[[nodiscard]] constexpr bool maskTakes(EventMask mask, const InputEvent &event) {
    return (mask & maskOf(event.type)) != 0;
}

/// The four modifiers of the event's word are exactly `modifiers`.
[[nodiscard]] constexpr bool KXIsEventModifierFlagsEqual(const InputEvent &event, quint64 modifiers) {
    return KXIsModifierFlagsEqual(event.modifierFlags, modifiers);
}

} // namespace velmora
