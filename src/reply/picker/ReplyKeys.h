#pragma once

#include "platform/input/InputEvent.h"

#include <optional>

namespace velmora {

/// What a key pressed in a reply list does: in the quick-reply window, or in the reply manager (which neither
/// closes nor pastes).
struct ReplyKeyAction {
    enum class Kind {
        /// The key goes on to the window (the search field, a shortcut).
        PassOn,
        /// Esc: the window closes; the key goes on too.
        Close,
        /// The reply of `row` is typed into the application in front.
        Paste,
        NextGroup,
        PreviousGroup,
        /// `row` becomes the selected row, and is scrolled into view.
        Select,
        /// Nothing happens, and the key goes no further.
        Swallow,
    };
    Kind kind = Kind::PassOn;
    qsizetype row = -1;

    friend bool operator==(const ReplyKeyAction &, const ReplyKeyAction &) = default;
};

/// What the list needs to know to decide a key.
struct ReplyKeyState {
    /// The modifiers held with a digit key to pick a reply; 0 for none.
    quint64 numberFlags = 0;
    /// The search field has the keyboard: every key is its own but Esc, the trigger key, and the window's
    /// keys held with exactly the `numberFlags` modifiers (with Ctrl or Shift only a digit 1 to 9 and
    /// Return).
    bool searchEditing = false;
    qsizetype rows = 0;
    qsizetype selectedRow = -1;
    /// A key that the application's triggers own (the function-key trigger): it always goes on.
    std::optional<quint16> triggerKey;
};

/// The quick-reply window's keys, by their place on the keyboard, whatever the layout, Num Lock or Caps Lock:
/// Esc closes; a digit 1 to 9 with exactly the `numberFlags` modifiers (or none held, when that is 0) types
/// that row's reply; Return types the selected one; Tab and the arrows switch groups and move the selection;
/// F and W go on to the window's Find and Close; any other key is swallowed. While the search field has the
/// keyboard, only keys with exactly the `numberFlags` modifiers are the window's: with Ctrl or Shift the
/// digits and Return (the field keeps Ctrl+V, Shift+Left and the other editing chords), with Alt or Super
/// all of the above.
[[nodiscard]] ReplyKeyAction replyKeyAction(const InputEvent &event, const ReplyKeyState &state);

/// The keys that every reply list shares: Tab and Right switch to the next group, Left to the previous one;
/// Down and Up move the selection within the list (the first row when none is selected); any other key is
/// swallowed.
[[nodiscard]] ReplyKeyAction replyListKeyAction(quint16 keyCode, qsizetype rows, qsizetype selectedRow);

/// The row (0 to 8) of a digit key 1 to 9 of the main block; absent for other keys.
[[nodiscard]] std::optional<qsizetype> rowOfDigitKey(quint16 keyCode);

} // namespace velmora
