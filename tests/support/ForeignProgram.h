#pragma once

#include <QtGlobal>

#include <memory>

namespace velmora::test {

/// Another program on the test's X server, on a connection of its own: it can take key combinations for
/// itself, as a desktop's shortcut daemon does, and show a plain window that the window manager manages, for
/// tests that need some other application in front. Its grabs and window go when it ends.
class ForeignProgram {
public:
    ForeignProgram();
    ~ForeignProgram();
    ForeignProgram(const ForeignProgram &) = delete;
    ForeignProgram &operator=(const ForeignProgram &) = delete;

    /// Grabs the X keycode with exactly these X modifiers (Shift 1, Lock 2, Control 4, Mod1 8, Mod2 16, Mod4
    /// 64); false when another client holds it.
    bool grab(quint8 keycode, quint16 modifiers);
    void ungrab(quint8 keycode, quint16 modifiers);
    /// Waits, with the event loop running, until another client holds the combination (a program under test
    /// has armed its hot key); false when none did within the time.
    bool waitUntilHeldElsewhere(quint8 keycode, quint16 modifiers, int timeoutMs = 10000);
    /// Waits until no client holds it (the X server lets go of an ended program's grabs a little later).
    bool waitUntilFree(quint8 keycode, quint16 modifiers, int timeoutMs = 5000);

    /// The X modifiers and locks now in force (Lock 2 for Caps Lock, usually Mod2 16 for Num Lock).
    [[nodiscard]] quint16 state();

    /// Maps a window of class "Foreign" and waits until the window manager has taken it on; 0 when it did
    /// not within 5 s.
    quint32 showWindow();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace velmora::test
