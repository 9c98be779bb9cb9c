#pragma once

#include <QMenu>

#include <memory>

namespace velmora {

/// What stands for the application's main menu on this desktop, where a program has none: the standard
/// editing commands with their chords (Cut Ctrl+X, Copy Ctrl+C, Paste Ctrl+V, Undo Ctrl+Z, Redo Ctrl+Shift+Z,
/// Select All Ctrl+A), Paste also with the terminals' chords (Ctrl+Shift+V, Shift+Insert). Every application
/// answers those, so a global hot key must not take them. Titles in the language in force.
[[nodiscard]] std::unique_ptr<QMenu> desktopMainMenu();

} // namespace velmora
