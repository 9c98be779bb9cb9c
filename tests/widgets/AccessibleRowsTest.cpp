// What a screen reader finds of a list whose rows are widgets: the rows as its items, with their names, their
// selected state, a press that selects as a click does, and the controls inside them.
#include "widgets/access/AccessibleRows.h"

#include "support/AccessibleTree.h"
#include "support/Windows.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

/// A list of two rows, each a widget named after its row with a button inside.
struct RowList {
    explicit RowList(QAbstractItemView::SelectionMode mode) {
        list = new QListWidget(&window);
        (new QVBoxLayout(&window))->addWidget(list);
        // Qt has made its own interface before the list is marked, as it does while a screen reader listens.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->childCount(), 0);
        setAccessibleRowList(list);
        list->setAccessibleName(QStringLiteral("Files"));
        list->setSelectionMode(mode);
        for (const QString &name : {QStringLiteral("first"), QStringLiteral("second")}) {
            auto *row = new QWidget;
            setAccessibleRow(row);
            row->setAccessibleName(name);
            row->setToolTip(QStringLiteral("/home/") + name);
            auto *remove = new QPushButton(QStringLiteral("Remove"), row);
            remove->setGeometry(4, 2, 70, 20);
            auto *item = new QListWidgetItem(list);
            item->setSizeHint(QSize(0, 24));
            list->setItemWidget(item, row);
        }
        window.resize(240, 120);
    }
    QWidget window;
    QListWidget *list = nullptr;
};

} // namespace

TEST(AccessibleRows, TheRowWidgetsAreTheListsItemsAndAPressSelectsAsAClickDoes) {
    for (const QAbstractItemView::SelectionMode mode :
         {QAbstractItemView::SingleSelection, QAbstractItemView::NoSelection}) {
        SCOPED_TRACE(mode);
        RowList rows(mode);
        ASSERT_TRUE(test::showAndWait(rows.window));
        QAccessibleInterface *list =
            test::findAccessible(&rows.window, QAccessible::List, QStringLiteral("Files"));
        ASSERT_NE(list, nullptr) << test::describeAccessibleTree(&rows.window).toStdString();
        ASSERT_EQ(list->childCount(), 2);
        QAccessibleInterface *second = list->child(1);
        EXPECT_EQ(second->role(), QAccessible::ListItem);
        EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("second"));
        EXPECT_EQ(second->text(QAccessible::Description), QStringLiteral("/home/second"));
        EXPECT_EQ(second->parent(), list);
        EXPECT_EQ(list->indexOfChild(second), 1);
        EXPECT_EQ(list->childAt(second->rect().center().x(), second->rect().center().y()), second);
        // The row's own controls are below it.
        auto *row = qobject_cast<QWidget *>(second->object());
        EXPECT_NE(test::findAccessible(row, QAccessible::Button, QStringLiteral("Remove")), nullptr);

        if (mode == QAbstractItemView::NoSelection) {
            EXPECT_FALSE(second->state().selectable);
            EXPECT_FALSE(test::pressAccessible(second)) << "a click selects nothing";
            EXPECT_TRUE(rows.list->selectedItems().isEmpty());
            continue;
        }
        EXPECT_TRUE(second->state().selectable);
        EXPECT_FALSE(second->state().selected);
        EXPECT_TRUE(test::pressAccessible(second));
        EXPECT_EQ(rows.list->currentRow(), 1);
        EXPECT_TRUE(rows.list->item(1)->isSelected());
        EXPECT_TRUE(second->state().selected);
        EXPECT_TRUE(test::pressAccessible(list->child(0)));
        EXPECT_FALSE(second->state().selected) << "one row at a time, as with clicks";
    }
}
