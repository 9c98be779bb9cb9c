#include "widgets/access/AccessibleControl.h"

#include "platform/access/AccessibleChanges.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QObject>
#include <QWidget>

namespace velmora {

namespace {

/// Holds the traits as a child of the widget, so that they go with it.
class TraitsHolder : public QObject {
public:
    TraitsHolder(QWidget *widget, AccessibleTraits traits) : QObject(widget), traits(std::move(traits)) {
        setObjectName(QStringLiteral("velmora-accessible-traits"));
    }
    AccessibleTraits traits;
};

TraitsHolder *holderOf(const QObject *object) {
    return object == nullptr ? nullptr
                             : object->findChild<TraitsHolder *>(QStringLiteral("velmora-accessible-traits"),
                                                                 Qt::FindDirectChildrenOnly);
}

class AccessibleControlInterface : public QAccessibleWidget {
public:
    explicit AccessibleControlInterface(QWidget *widget) : QAccessibleWidget(widget) {}

    [[nodiscard]] QAccessible::Role role() const override {
        const TraitsHolder *holder = holderOf(widget());
        return holder != nullptr ? holder->traits.role : QAccessibleWidget::role();
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const TraitsHolder *holder = holderOf(widget());
        if (holder == nullptr || !holder->traits.selected) {
            return state;
        }
        const bool on = holder->traits.selected();
        switch (holder->traits.role) {
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
            state.checkable = true;
            state.checked = on;
            break;
        default:
            state.selectable = true;
            state.selected = on;
            break;
        }
        if (on && holder->traits.role == QAccessible::ListItem) {
            // The selected item of the list with the keyboard is where the keyboard is, to a screen reader.
            const QWidget *focus = QApplication::focusWidget();
            state.focusable = true;
            state.focused = focus != nullptr && focus->isAncestorOf(widget());
        }
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const TraitsHolder *holder = holderOf(widget());
        if (holder != nullptr && kind == QAccessible::Name && holder->traits.name) {
            return holder->traits.name();
        }
        if (holder != nullptr && (kind == QAccessible::Value || kind == QAccessible::Description) &&
            holder->traits.value) {
            return holder->traits.value();
        }
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Description && text.isEmpty()) {
            text = widget()->toolTip();
        }
        return text;
    }

    [[nodiscard]] QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        const TraitsHolder *holder = holderOf(widget());
        if (holder != nullptr && holder->traits.press && widget()->isEnabled()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString &name) override {
        const TraitsHolder *holder = holderOf(widget());
        if (name == pressAction() && holder != nullptr && holder->traits.press && widget()->isEnabled()) {
            // The press may close or delete the widget, and this interface with it: nothing after it.
            const std::function<void()> press = holder->traits.press;
            press();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString &name) const override {
        return name == pressAction() ? QStringList{} : QAccessibleWidget::keyBindingsForAction(name);
    }
};

QAccessibleInterface *controlFactory(const QString &, QObject *object) {
    if (object == nullptr || !object->isWidgetType() || holderOf(object) == nullptr) {
        return nullptr;
    }
    return new AccessibleControlInterface(static_cast<QWidget *>(object));
}

} // namespace

void setAccessibleTraits(QWidget *widget, AccessibleTraits traits) {
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    (void)installed;
    if (TraitsHolder *holder = holderOf(widget)) {
        holder->traits = std::move(traits);
        return;
    }
    new TraitsHolder(widget, std::move(traits));
}

void notifyAccessibleSelection(QWidget *widget) {
    if (!QAccessible::isActive() || widget == nullptr) {
        return;
    }
    QAccessible::State changed;
    changed.selected = true;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void notifyAccessibleValue(QWidget *widget) {
    if (!QAccessible::isActive() || widget == nullptr) {
        return;
    }
    // As a change of the description: the bridge sends a value change only for numeric values.
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    // The bridge sends that change without the new text, which is what a screen reader reads out: the change
    // goes out once more with it.
    if (QAccessibleInterface *element = QAccessible::queryAccessibleInterface(widget)) {
        sendDescriptionChange(widget, element->text(QAccessible::Description));
    }
}

void notifyAccessibleFocus(QWidget *widget, int child) {
    if (!QAccessible::isActive() || widget == nullptr) {
        return;
    }
    QAccessibleEvent event(widget, QAccessible::Focus);
    if (child >= 0) {
        event.setChild(child);
    }
    QAccessible::updateAccessibility(&event);
}

} // namespace velmora
