#pragma once

#include "reply/exchange/ExchangeOutcome.h"

#include <QString>

#include <optional>

class QWidget;

namespace velmora {

/// How the Backup page tells the user about its work: the HUD's toasts and spinner over its window.
namespace PageHud {

enum class Kind { Success, Error, Text };

/// How an exchange's outcome is shown; none for a silent one. Success only when the outcome succeeded, so a
/// failure can never pass for one whatever style it carries.
[[nodiscard]] std::optional<Kind> kindOf(const ExchangeOutcome &outcome);

/// A spinner with the text (empty: the spinner alone) over the window, until hide(); it replaces any HUD
/// already there.
void showLoading(QWidget *window, const QString &text);
/// A toast with the text over the window, hidden by itself after a second.
void show(QWidget *window, Kind kind, const QString &text);
/// Hides every HUD over the window.
void hide(QWidget *window);

/// Hides what the window shows, then the outcome's toast (nothing for a silent outcome, which also leaves
/// the window's HUDs alone).
void showOutcome(QWidget *window, const ExchangeOutcome &outcome);

} // namespace PageHud

} // namespace velmora
