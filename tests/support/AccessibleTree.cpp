#include "support/AccessibleTree.h"

#include <QAccessibleActionInterface>
#include <QFile>
#include <QMetaEnum>
#include <QProcess>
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

QString busLauncher() {
    for (const char *path :
         {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"}) {
        if (QFile::exists(QString::fromLatin1(path))) {
            return QString::fromLatin1(path);
        }
    }
    return {};
}

} // namespace

AccessibleEvents::AccessibleEvents() {
    m_previous = QAccessible::installUpdateHandler(&AccessibleEvents::record);
    recording = this;
    if (QAccessible::isActive()) {
        return;
    }
    // Qt's bridge switches on when the desktop's accessibility bus comes up and a screen reader is said to
    // listen, as when one starts: this desktop gets a bus of its own for the while.
    const QByteArray alwaysOn("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    const bool hadAlwaysOn = qEnvironmentVariableIsSet(alwaysOn.constData());
    qputenv(alwaysOn.constData(), "1");
    m_bus = std::make_unique<QProcess>();
    m_bus->start(busLauncher(), {QStringLiteral("--launch-immediately")});
    const bool on = QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
    if (!hadAlwaysOn) {
        qunsetenv(alwaysOn.constData());
    }
    EXPECT_TRUE(on) << "the accessibility bus did not come up: " << busLauncher().toStdString();
}

AccessibleEvents::~AccessibleEvents() {
    QAccessible::installUpdateHandler(m_previous);
    recording = nullptr;
    if (m_bus) {
        // The bus goes; Qt's bridge keeps itself switched on with nothing to tell, as after a screen reader
        // has quit.
        m_bus->terminate();
        m_bus->waitForFinished(5000);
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
