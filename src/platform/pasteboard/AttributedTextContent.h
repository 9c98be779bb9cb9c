#pragma once

#include "platform/archive/AttributedText.h"
#include "platform/pasteboard/PasteboardContent.h"

namespace velmora {

/// What styled text offers on the clipboard: its text without the picture characters, and HTML with its
/// styles and its pictures embedded where they stand (a text that is one picture alone also gives image/png).
[[nodiscard]] PasteboardContent pasteboardContentOf(const AttributedText &text);

/// The styled text as an HTML fragment: spans for styles, links as anchors, pictures as embedded images.
[[nodiscard]] QString htmlOf(const AttributedText &text);

} // namespace velmora
