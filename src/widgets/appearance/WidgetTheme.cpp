#include "widgets/appearance/WidgetTheme.h"

#include "foundation/bookkeeping/ObjectSlots.h"
#include "platform/appearance/Appearance.h"
#include "widgets/appearance/SystemColors.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>

namespace velmora {

namespace {

constexpr const char *kForced = "velmoraColorScheme";
const QString kRelayName = QStringLiteral("velmoraThemeRelay");
constexpr const char *kHandlerSlot = "themeChangedHandler";

bool isWithin(const QWidget *widget, const QWidget *root) {
    return root == nullptr || widget == root || root->isAncestorOf(widget);
}

/// Holds a widget's theme handler and calls it when the widget's scheme really changes.
class ThemeRelay : public QObject {
public:
    ThemeRelay(QWidget *widget, WidgetTheme *appearance)
        : QObject(widget), m_widget(widget), m_last(appearance->schemeOf(widget)) {
        setObjectName(kRelayName);
        widget->installEventFilter(this);
        connect(appearance, &WidgetTheme::schemeMayHaveChanged, this, [this](QWidget *root) {
            if (isWithin(m_widget, root)) {
                check();
            }
        });
    }

    void callNow() {
        m_last = WidgetTheme::share().schemeOf(m_widget);
        call();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // An ancestor that moves to another parent tells its own widget only: by the time the widget shows,
        // it stands where it will be drawn.
        if (watched == m_widget && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)) {
            check();
        }
        return false;
    }

private:
    void check() {
        const ColorScheme now = WidgetTheme::share().schemeOf(m_widget);
        if (now != m_last) {
            m_last = now;
            call();
        }
    }

    void call() {
        // A copy: the handler may replace itself or delete the widget, and this relay with it.
        const auto *slot = ObjectSlots::get<std::shared_ptr<const ViewThemeHandler>>(m_widget, kHandlerSlot);
        const std::shared_ptr<const ViewThemeHandler> handler = slot ? *slot : nullptr;
        if (handler && *handler) {
            (*handler)(m_widget, m_last == ColorScheme::Dark);
        }
    }

    QWidget *m_widget;
    ColorScheme m_last;
};

ThemeRelay *relayOf(const QWidget *widget) {
    return widget ? widget->findChild<ThemeRelay *>(kRelayName, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

WidgetTheme &WidgetTheme::share() {
    static WidgetTheme *instance = new WidgetTheme;
    return *instance;
}

WidgetTheme::WidgetTheme() {
    setSource(std::make_unique<DesktopAppearanceSource>());
}

void WidgetTheme::setSource(std::unique_ptr<AppearanceSource> source) {
    m_source = std::move(source);
    if (m_source) {
        connect(m_source.get(), &AppearanceSource::changed, this, &WidgetTheme::follow);
    }
    follow();
}

ColorScheme WidgetTheme::applicationScheme() const {
    return m_source ? m_source->scheme() : ColorScheme::Light;
}

void WidgetTheme::follow() {
    const ColorScheme scheme = applicationScheme();
    // The standard widgets draw with the palette; give them ours where the desktop's disagrees.
    if (Appearance::isDarkPalette(QApplication::palette()) != (scheme == ColorScheme::Dark)) {
        QApplication::setPalette(SystemColors::palette(scheme));
        // The widgets take the new palette from posted events; let them, so handlers see it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    }
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        widget->update();
    }
    Q_EMIT schemeMayHaveChanged(nullptr);
}

void WidgetTheme::setForcedScheme(QWidget *widget, std::optional<ColorScheme> scheme) {
    if (widget == nullptr) {
        return;
    }
    if (scheme) {
        widget->setProperty(kForced, static_cast<int>(*scheme));
        widget->setPalette(SystemColors::palette(*scheme));
    } else {
        widget->setProperty(kForced, QVariant());
        widget->setPalette(QPalette());
    }
    widget->update();
    Q_EMIT schemeMayHaveChanged(widget);
}

std::optional<ColorScheme> WidgetTheme::forcedScheme(const QWidget *widget) {
    const QVariant value = widget ? widget->property(kForced) : QVariant();
    if (!value.isValid()) {
        return std::nullopt;
    }
    return static_cast<ColorScheme>(value.toInt());
}

ColorScheme WidgetTheme::schemeOf(const QWidget *widget) const {
    for (const QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto forced = forcedScheme(w)) {
            return *forced;
        }
    }
    return applicationScheme();
}

void WidgetTheme::setThemeChangedHandler(QWidget *widget, ViewThemeHandler handler) {
    if (widget == nullptr) {
        return;
    }
    if (!handler) {
        ObjectSlots::erase(widget, kHandlerSlot);
        return;
    }
    ObjectSlots::ensure<std::shared_ptr<const ViewThemeHandler>>(widget, kHandlerSlot) =
        std::make_shared<const ViewThemeHandler>(std::move(handler));
    ThemeRelay *relay = relayOf(widget);
    if (relay == nullptr) {
        relay = new ThemeRelay(widget, this);
    }
    relay->callNow();
}

ViewThemeHandler WidgetTheme::themeChangedHandler(const QWidget *widget) {
    const auto *slot = ObjectSlots::get<std::shared_ptr<const ViewThemeHandler>>(widget, kHandlerSlot);
    return slot && *slot ? **slot : ViewThemeHandler();
}

} // namespace velmora
