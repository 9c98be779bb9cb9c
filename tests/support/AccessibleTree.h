#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

namespace velmora::test {

/// Walks what a screen reader sees below `root` (Qt's accessibility interfaces, which AT-SPI is built from)
/// and finds the first visible element with this role and name; nullptr when there is none.
[[nodiscard]] QAccessibleInterface *findAccessible(QWidget *root, QAccessible::Role role,
                                                   const QString &name);

/// Every visible element below `root` with this role, in tree order.
[[nodiscard]] QList<QAccessibleInterface *> accessibleWithRole(QWidget *root, QAccessible::Role role);

/// The tree below `root`, one line for each element ("Button 'Save'"), for a failure message.
[[nodiscard]] QString describeAccessibleTree(QWidget *root);

/// Runs the element's press action, as a screen reader does; false when it offers none.
bool pressAccessible(QAccessibleInterface *element);

/// While it lives, every event that the program sends to a screen reader is noted here, as Qt's bridge would
/// get it (the bridge gets none meanwhile): its type and what the element it is about was called and
/// described as then. Qt sends none while no screen reader listens, so unless one does, this brings up an
/// accessibility bus for the desktop, which Qt's bridge takes for one. Qt offers no way back: the program
/// stays as under a screen reader that has quit. Its own update handler is put back.
class AccessibleEvents {
public:
    struct Event {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
        QString description;
        QPointer<QObject> object;
    };

    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents &) = delete;
    AccessibleEvents &operator=(const AccessibleEvents &) = delete;

    [[nodiscard]] const QList<Event> &events() const { return m_events; }
    /// "Type Role 'name'" for each event since the last `clear`, one a line, for a failure message.
    [[nodiscard]] QString describe() const;
    /// The names of the elements of this role that events of this type were about, in order.
    [[nodiscard]] QStringList names(QAccessible::Event type, QAccessible::Role role) const;
    void clear() { m_events.clear(); }

private:
    static void record(QAccessibleEvent *event);

    QList<Event> m_events;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_startedBus = false;
};

} // namespace velmora::test
