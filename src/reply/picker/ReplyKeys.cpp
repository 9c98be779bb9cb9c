#include "reply/picker/ReplyKeys.h"

#include "reply/insertion/KXTools.h"

#include <array>

namespace velmora {

std::optional<qsizetype> rowOfDigitKey(quint16 keyCode) {
    static constexpr std::array<quint16, 9> kDigits = {
        VirtualKey::Digit1, VirtualKey::Digit2, VirtualKey::Digit3, VirtualKey::Digit4, VirtualKey::Digit5,
        VirtualKey::Digit6, VirtualKey::Digit7, VirtualKey::Digit8, VirtualKey::Digit9};
    const auto *it = std::find(kDigits.begin(), kDigits.end(), keyCode);
    if (it == kDigits.end()) {
        return std::nullopt;
    }
    return static_cast<qsizetype>(it - kDigits.begin());
}

ReplyKeyAction replyListKeyAction(quint16 keyCode, qsizetype rows, qsizetype selectedRow) {
    using Kind = ReplyKeyAction::Kind;
    // A selection past the end of the list (it was just cut short) counts as none.
    const bool selected = selectedRow >= 0 && selectedRow < rows;
    switch (keyCode) {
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

ReplyKeyAction replyKeyAction(const InputEvent &event, const ReplyKeyState &state) {
    using Kind = ReplyKeyAction::Kind;
    if (event.keyCode == VirtualKey::Escape) {
        return {Kind::Close};
    }
    if (state.triggerKey && *state.triggerKey != 0 && event.keyCode == *state.triggerKey) {
        return {Kind::PassOn};
    }
    const bool withNumberFlags =
        state.numberFlags != 0 && KXTools::modifierFlags(state.numberFlags, event.modifierFlags);
    if (state.searchEditing && !withNumberFlags) {
        return {Kind::PassOn};
    }
    if (const std::optional<qsizetype> row = rowOfDigitKey(event.keyCode)) {
        const bool fits =
            state.numberFlags == 0 ? !KXTools::isModifierFlags(event.modifierFlags) : withNumberFlags;
        if (fits && *row < state.rows) {
            return {Kind::Paste, *row};
        }
        return {Kind::Swallow};
    }
    const bool isReturn = event.keyCode == VirtualKey::Return || event.keyCode == VirtualKey::KeypadEnter;
    if (isReturn) {
        return state.selectedRow >= 0 && state.selectedRow < state.rows
                   ? ReplyKeyAction{Kind::Paste, state.selectedRow}
                   : ReplyKeyAction{Kind::Swallow};
    }
    // Ctrl (as shipped) and Shift chords are the field's own: paste, select all, undo, a word left, a
    // selection. With Alt or Super as the digit modifier the field has no use for them, and the window
    // keeps every key of its own.
    const bool fieldsChords = (state.numberFlags & (ModifierFlag::Control | ModifierFlag::Shift)) != 0;
    if (state.searchEditing && fieldsChords) {
        return {Kind::PassOn};
    }
    switch (event.keyCode) {
    case VirtualKey::F:
    case VirtualKey::W:
        return {Kind::PassOn};
    default:
        return replyListKeyAction(event.keyCode, state.rows, state.selectedRow);
    }
}

} // namespace velmora
