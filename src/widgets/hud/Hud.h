#pragma once

#include "widgets/hud/KXHud.h"

namespace velmora {

/// The account side's HUD calls. Unlike the kit's, they never fall back to the program's frontmost window:
/// the results use the given window or else the active one, and the others the given window only.
namespace Hud {
using Completion = KXHud::Completion;

/// A success mark with the text, hidden after 1.0 s, then the completion. With neither a window nor an
/// active window nothing shows and the completion runs at once, inside the call; the answer is then null.
KXHud *showSuccess(const QString &text, QWidget *window = nullptr, Completion completion = {});
/// As `showSuccess`, with the error mark.
KXHud *showError(const QString &text, QWidget *window = nullptr, Completion completion = {});
/// A spinner with the text over the window, until `hide`; nothing without a window.
KXHud *showLoading(const QString &text, QWidget *window = nullptr);
/// The text alone over the window for 1.0 s; nothing without a window.
KXHud *showText(const QString &text, QWidget *window = nullptr);
/// Hides every HUD over the window; nothing without a window.
void hide(QWidget *window = nullptr);
} // namespace Hud

} // namespace velmora
