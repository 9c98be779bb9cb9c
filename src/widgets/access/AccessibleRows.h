#pragma once

class QAbstractItemView;
class QWidget;

namespace velmora {

/// Qt tells a screen reader of a list's rows only what their data says: a widget that stands in a row
/// (`QListWidget::setItemWidget`), and the controls in it, it never reaches. These two calls make such a
/// list's items its row widgets: the list is a List whose children are its rows, in row order, and each row
/// widget is a ListItem named by its accessible name (its description: the accessible description, else the
/// tool tip), with the row's selected state and, where the list selects, a press that selects the row as a
/// click does. The controls inside a row are the row's children.
///
/// Call `setAccessibleRowList` on the list once it is made, before its accessible name is set; an interface
/// that Qt made for the list meanwhile is replaced. Call `setAccessibleRow` in the row widget's constructor.
/// Every row of the list should have a widget; a row without one is left out.
void setAccessibleRowList(QAbstractItemView *list);
void setAccessibleRow(QWidget *row);

} // namespace velmora
