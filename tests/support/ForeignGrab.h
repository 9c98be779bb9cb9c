#pragma once

#include <QtGlobal>

#include <memory>

namespace velmora::test {

/// Another program on the test's X server that takes key combinations for itself, as a desktop's own
/// shortcut daemon does. Let go when it ends.
class ForeignGrab {
public:
    ForeignGrab();
    ~ForeignGrab();
    ForeignGrab(const ForeignGrab &) = delete;
    ForeignGrab &operator=(const ForeignGrab &) = delete;

    /// Grabs the X keycode with exactly these X modifiers (Shift 1, Lock 2, Control 4, Mod1 8, Mod2 16, Mod4
    /// 64); false when another client holds it.
    bool grab(quint8 keycode, quint16 modifiers);
    void ungrab(quint8 keycode, quint16 modifiers);

    /// The X modifiers and locks now in force (Lock 2 for Caps Lock, usually Mod2 16 for Num Lock).
    [[nodiscard]] quint16 state();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace velmora::test
