#pragma once

#include "platform/input/InputEvent.h"

namespace velmora {

/// What a key pressed in the reply manager does.
struct ReplyManagerKeyAction {
    enum class Kind {
        /// The key goes on (a chord with modifiers: the window's own commands).
        PassOn,
        NextGroup,
        PreviousGroup,
        /// `row` becomes the selected row and is scrolled into view.
        Select,
        /// Nothing happens, and the key goes no further.
        Swallow,
    };
    Kind kind = Kind::PassOn;
    qsizetype row = -1;

    friend bool operator==(const ReplyManagerKeyAction &, const ReplyManagerKeyAction &) = default;
};

/// The manager's keys: a key held with modifiers goes on; Tab and Right switch to the next group, Left to the
/// previous one; Down and Up move the selection within the list (the first row when none is selected); any
/// other key is swallowed.
[[nodiscard]] ReplyManagerKeyAction replyManagerKeyAction(const InputEvent &event, qsizetype rows,
                                                          qsizetype selectedRow);

} // namespace velmora
