#include "reply/manager/ReplyManagerKeys.h"

#include "reply/insertion/KXTools.h"

namespace velmora {

ReplyManagerKeyAction replyManagerKeyAction(const InputEvent &event, qsizetype rows, qsizetype selectedRow) {
    using Kind = ReplyManagerKeyAction::Kind;
    if (KXTools::isModifierFlags(event.modifierFlags)) {
        return {Kind::PassOn};
    }
    const bool selected = selectedRow >= 0 && selectedRow < rows;
    switch (event.keyCode) {
    case VirtualKey::Tab:
    case VirtualKey::RightArrow:
        return {Kind::NextGroup};
    case VirtualKey::LeftArrow:
        return {Kind::PreviousGroup};
    case VirtualKey::DownArrow:
        if (rows == 0) {
            return {Kind::Swallow};
        }
        return {Kind::Select, selected ? std::min(selectedRow + 1, rows - 1) : 0};
    case VirtualKey::UpArrow:
        if (rows == 0) {
            return {Kind::Swallow};
        }
        return {Kind::Select, selected ? std::max<qsizetype>(selectedRow - 1, 0) : 0};
    default:
        return {Kind::Swallow};
    }
}

} // namespace velmora
