#pragma once

#include <QString>

namespace velmora::test {

/// The X server's own keyboard, driven through XTEST (xdotool): keys go to the window that has the input
/// focus, as the user's would. Each call waits until the server has done it.
namespace RealKeyboard {
/// Types the text, character by character.
bool type(const QString &text);
/// Presses and releases one key or chord by its keysym name ("BackSpace", "ctrl+a", "Return").
bool key(const QString &keys);
} // namespace RealKeyboard

} // namespace velmora::test
