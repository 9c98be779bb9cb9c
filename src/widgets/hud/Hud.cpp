#include "widgets/hud/Hud.h"

#include <QApplication>

namespace velmora {

namespace {

using Show = KXHud *(*)(const QString &, QWidget *, KXHud::Completion);

KXHud *showResult(Show show, const QString &text, QWidget *window, Hud::Completion completion) {
    QWidget *target = window != nullptr ? window : QApplication::activeWindow();
    if (target == nullptr) {
        // Whoever waits for the message to go may go on at once.
        if (completion) {
            completion();
        }
        return nullptr;
    }
    return show(text, target, std::move(completion));
}

} // namespace

KXHud *Hud::showSuccess(const QString &text, QWidget *window, Completion completion) {
    return showResult(&KXHud::showSuccess, text, window, std::move(completion));
}

KXHud *Hud::showError(const QString &text, QWidget *window, Completion completion) {
    return showResult(&KXHud::showError, text, window, std::move(completion));
}

KXHud *Hud::showLoading(const QString &text, QWidget *window) {
    return window != nullptr ? KXHud::showLoading(text, window) : nullptr;
}

KXHud *Hud::showText(const QString &text, QWidget *window) {
    return window != nullptr ? KXHud::showText(text, window) : nullptr;
}

void Hud::hide(QWidget *window) {
    if (window != nullptr) {
        KXHud::hideHUDForWindow(window);
    }
}

} // namespace velmora
