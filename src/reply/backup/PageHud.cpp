#include "reply/backup/PageHud.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace velmora {

namespace {

constexpr int kToastMs = 1000;
const char *const kHudName = "PageHud";

QLabel *makeHud(QWidget *window, const QString &text, const char *kind) {
    auto *hud = new QLabel(window, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    hud->setObjectName(QLatin1String(kHudName));
    hud->setAttribute(Qt::WA_ShowWithoutActivating);
    hud->setAttribute(Qt::WA_DeleteOnClose);
    hud->setTextFormat(Qt::PlainText);
    hud->setText(text);
    hud->setProperty("hudKind", QLatin1String(kind));
    hud->setMargin(16);
    hud->setStyleSheet(QStringLiteral("QLabel { background: #303030; color: white; }"));
    hud->adjustSize();
    if (window != nullptr) {
        hud->move(window->geometry().center() - hud->rect().center());
    }
    hud->show();
    return hud;
}

const char *nameOf(PageHud::Kind kind) {
    switch (kind) {
    case PageHud::Kind::Success:
        return "success";
    case PageHud::Kind::Error:
        return "error";
    case PageHud::Kind::Text:
        return "text";
    }
    return "text";
}

} // namespace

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
    makeHud(window, text.isEmpty() ? QStringLiteral("…") : text, "loading");
}

void PageHud::show(QWidget *window, Kind kind, const QString &text) {
    QLabel *hud = makeHud(window, text, nameOf(kind));
    QTimer::singleShot(kToastMs, hud, &QWidget::close);
}

void PageHud::hide(QWidget *window) {
    if (window == nullptr) {
        return;
    }
    for (QLabel *hud : window->findChildren<QLabel *>(QLatin1String(kHudName), Qt::FindDirectChildrenOnly)) {
        hud->close();
    }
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
