#include "support/AccessibleTree.h"

#include <QAccessibleActionInterface>
#include <QMetaEnum>
#include <QWidget>

#include <functional>

namespace velmora::test {

namespace {

void walk(QAccessibleInterface *element, int depth,
          const std::function<bool(QAccessibleInterface *, int)> &visit) {
    if (element == nullptr || !element->isValid() || element->state().invisible) {
        return;
    }
    if (!visit(element, depth)) {
        return;
    }
    for (int i = 0; i < element->childCount(); ++i) {
        walk(element->child(i), depth + 1, visit);
    }
}

QString roleName(QAccessible::Role role) {
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    const char *key = roles.valueToKey(role);
    return key != nullptr ? QString::fromLatin1(key) : QString::number(role);
}

} // namespace

QAccessibleInterface *findAccessible(QWidget *root, QAccessible::Role role, const QString &name) {
    QAccessibleInterface *found = nullptr;
    walk(QAccessible::queryAccessibleInterface(root), 0, [&](QAccessibleInterface *element, int) {
        if (found == nullptr && element->role() == role && element->text(QAccessible::Name) == name) {
            found = element;
        }
        return found == nullptr;
    });
    return found;
}

QList<QAccessibleInterface *> accessibleWithRole(QWidget *root, QAccessible::Role role) {
    QList<QAccessibleInterface *> found;
    walk(QAccessible::queryAccessibleInterface(root), 0, [&](QAccessibleInterface *element, int) {
        if (element->role() == role) {
            found << element;
        }
        return true;
    });
    return found;
}

QString describeAccessibleTree(QWidget *root) {
    QString text;
    walk(QAccessible::queryAccessibleInterface(root), 0, [&](QAccessibleInterface *element, int depth) {
        text += QString(depth * 2, QLatin1Char(' ')) + roleName(element->role()) + QStringLiteral(" '") +
                element->text(QAccessible::Name) + QStringLiteral("'\n");
        return true;
    });
    return text;
}

bool pressAccessible(QAccessibleInterface *element) {
    QAccessibleActionInterface *actions = element != nullptr ? element->actionInterface() : nullptr;
    if (actions == nullptr || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        return false;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace velmora::test
