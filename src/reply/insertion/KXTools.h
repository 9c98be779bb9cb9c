#pragma once

#include "platform/archive/AttributedText.h"

#include <QList>
#include <QUrl>

namespace velmora {

/// Posting keys, writing replies to the clipboard, and the tests of stored modifier-flag words that the
/// reply windows and the hot keys share. Main thread.
class KXTools {
public:
    KXTools() = delete;

    /// Whether this desktop lets us post key presses: the X server has XTEST.
    [[nodiscard]] static bool isTrusted();
    /// Posts the key (a stored key code) with the modifiers to the window with the focus. Without XTEST it
    /// explains what is missing instead and answers false.
    static bool pressKey(quint16 keyCode, quint64 flags);
    /// The same, only into `window` while it is active with the focus; no key ever reaches another window.
    static bool pressKeyTo(quint32 window, quint16 keyCode, quint64 flags);
    /// The question shown when keys cannot be posted; its first button tells what is missing.
    static void showAccessibilityAlert();

    /// Puts the styled text on the clipboard in the form that the application last in front takes.
    static void writeAttributeStringToPasteBoard(const AttributedText &text);
    /// Puts the files on the clipboard (an empty list empties it).
    static void writeFilesToPasteBoard(const QList<QUrl> &files);

    /// Starts the application whose desktop entry has that id; false for an empty id, an unknown one, or a
    /// program that did not start.
    static bool openAppWithBundleId(const QString &bundleId);

    /// Tests of a stored modifier word, looking only at bits 17 to 31: Caps Lock and the device bits never
    /// count, the numeric-pad, help and function bits do.
    [[nodiscard]] static bool modifierFlagsIsShift(quint64 flags);
    [[nodiscard]] static bool modifierFlagsIsControl(quint64 flags);
    [[nodiscard]] static bool modifierFlagsIsOption(quint64 flags);
    [[nodiscard]] static bool modifierFlagsIsCommand(quint64 flags);
    /// Both words hold modifiers, and the same ones.
    [[nodiscard]] static bool modifierFlags(quint64 flags, quint64 equalTo);
    /// The word is one of the 15 combinations of Shift, Control, Option and Command, and nothing else.
    [[nodiscard]] static bool isModifierFlags(quint64 flags);
};

} // namespace velmora
