#include "reply/manager/ReplyManagerKeys.h"

#include "reply/insertion/KXTools.h"

namespace velmora {

ReplyManagerKeyAction replyManagerKeyAction(const InputEvent &event, qsizetype rows, qsizetype selectedRow) {
    if (KXTools::isModifierFlags(event.modifierFlags)) {
        return {ReplyKeyAction::Kind::PassOn};
    }
    return replyListKeyAction(event.keyCode, rows, selectedRow);
}

} // namespace velmora
