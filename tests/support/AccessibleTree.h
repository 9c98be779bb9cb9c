#pragma once

#include <QAccessible>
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

} // namespace velmora::test
