#pragma once

#include "platform/input/InputEvent.h"
#include "reply/picker/ReplyKeys.h"

namespace velmora {

/// What a key pressed in the reply manager does: one of the reply lists' actions, never Close or Paste.
using ReplyManagerKeyAction = ReplyKeyAction;

/// The manager's keys: a key held with modifiers goes on (the window's own commands); otherwise those of
/// every reply list.
[[nodiscard]] ReplyManagerKeyAction replyManagerKeyAction(const InputEvent &event, qsizetype rows,
                                                          qsizetype selectedRow);

} // namespace velmora
