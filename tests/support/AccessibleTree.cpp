#include "support/AccessibleTree.h"

#include "support/ScreenReaderBus.h"

#include <QAccessibleActionInterface>
#include <QDBusInterface>
#include <QDBusVariant>
#include <QMetaEnum>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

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

namespace {

AccessibleEvents *recording = nullptr;

QString eventName(QAccessible::Event type) {
    const QMetaEnum types = QMetaEnum::fromType<QAccessible::Event>();
    const char *key = types.valueToKey(type);
    return key != nullptr ? QString::fromLatin1(key) : QString::number(type);
}

} // namespace

AccessibleEvents::AccessibleEvents() {
    m_previous = QAccessible::installUpdateHandler(&AccessibleEvents::record);
    recording = this;
    if (QAccessible::isActive()) {
        return;
    }
    // Qt's bridge switches on when the desktop's accessibility bus comes up and a screen reader is said to
    // listen, as when one starts: this desktop gets a bus of its own for the while. Qt asks whether one
    // listens only as the bus comes up, so one left by an earlier test goes first.
    if (accessibilityBusIsUp()) {
        stopAccessibilityBus();
    }
    const QByteArray alwaysOn("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    const bool hadAlwaysOn = qEnvironmentVariableIsSet(alwaysOn.constData());
    qputenv(alwaysOn.constData(), "1");
    // Said to listen before the bus has come up: Qt asks of it only then. The call brings the bus up.
    QDBusInterface status(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                          QStringLiteral("org.freedesktop.DBus.Properties"));
    status.call(QStringLiteral("Set"), QStringLiteral("org.a11y.Status"), QStringLiteral("IsEnabled"),
                QVariant::fromValue(QDBusVariant(true)));
    m_startedBus = true;
    const bool on = QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
    if (!hadAlwaysOn) {
        qunsetenv(alwaysOn.constData());
    }
    EXPECT_TRUE(on) << "the accessibility bus did not come up";
}

AccessibleEvents::~AccessibleEvents() {
    QAccessible::installUpdateHandler(m_previous);
    recording = nullptr;
    if (m_startedBus) {
        // The bus goes; Qt's bridge keeps itself switched on with nothing to tell, as after a screen reader
        // has quit.
        stopAccessibilityBus();
    }
}

void AccessibleEvents::record(QAccessibleEvent *event) {
    if (recording == nullptr) {
        return;
    }
    QAccessibleInterface *element = event->accessibleInterface();
    recording->m_events.append({event->type(), element != nullptr ? element->role() : QAccessible::NoRole,
                                element != nullptr ? element->text(QAccessible::Name) : QString(),
                                element != nullptr ? element->text(QAccessible::Description) : QString(),
                                event->object()});
}

QString AccessibleEvents::describe() const {
    QStringList lines;
    for (const Event &event : m_events) {
        lines.append(
            QStringLiteral("%1 %2 '%3'").arg(eventName(event.type), roleName(event.role), event.name));
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList AccessibleEvents::names(QAccessible::Event type, QAccessible::Role role) const {
    QStringList found;
    for (const Event &event : m_events) {
        if (event.type == type && event.role == role) {
            found.append(event.name);
        }
    }
    return found;
}

} // namespace velmora::test
