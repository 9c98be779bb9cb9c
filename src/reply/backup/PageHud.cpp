#include "reply/backup/PageHud.h"

#include "widgets/hud/KXHud.h"

namespace velmora {

std::optional<PageHud::Kind> PageHud::kindOf(const ExchangeOutcome &outcome) {
    switch (outcome.style) {
    case ExchangeOutcome::Style::Silent:
        return std::nullopt;
    case ExchangeOutcome::Style::Note:
        return Kind::Text;
    case ExchangeOutcome::Style::Success:
        return outcome.success ? Kind::Success : Kind::Error;
    case ExchangeOutcome::Style::Error:
        return Kind::Error;
    }
    return Kind::Error;
}

void PageHud::showLoading(QWidget *window, const QString &text) {
    hide(window);
    KXHud::showLoading(text, window);
}

void PageHud::show(QWidget *window, Kind kind, const QString &text) {
    switch (kind) {
    case Kind::Success:
        KXHud::showSuccess(text, window);
        return;
    case Kind::Error:
        KXHud::showError(text, window);
        return;
    case Kind::Text:
        KXHud::showText(text, window);
        return;
    }
}

void PageHud::hide(QWidget *window) {
    KXHud::hideHUDForWindow(window);
}

void PageHud::showOutcome(QWidget *window, const ExchangeOutcome &outcome) {
    const std::optional<Kind> kind = kindOf(outcome);
    if (!kind) {
        return;
    }
    hide(window);
    show(window, *kind, outcome.message());
}

} // namespace velmora
