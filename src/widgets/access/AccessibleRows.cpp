#include "widgets/access/AccessibleRows.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QItemSelectionModel>

namespace velmora {

namespace {

const QString kListMark = QStringLiteral("velmora-accessible-row-list");
const QString kRowMark = QStringLiteral("velmora-accessible-row");

bool isMarked(const QObject *object, const QString &mark) {
    return object->findChild<QObject *>(mark, Qt::FindDirectChildrenOnly) != nullptr;
}

void markObject(QObject *object, const QString &mark) {
    if (!isMarked(object, mark)) {
        (new QObject(object))->setObjectName(mark);
    }
}

/// The row widgets of the list, in row order.
QList<QWidget *> rowsOf(const QAbstractItemView *list) {
    QList<QWidget *> rows;
    const QAbstractItemModel *model = list->model();
    if (model == nullptr) {
        return rows;
    }
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        if (QWidget *widget = list->indexWidget(model->index(row, 0, root))) {
            rows.append(widget);
        }
    }
    return rows;
}

QAbstractItemView *listOf(const QWidget *row) {
    for (QWidget *above = row->parentWidget(); above != nullptr; above = above->parentWidget()) {
        if (auto *list = qobject_cast<QAbstractItemView *>(above)) {
            return list;
        }
    }
    return nullptr;
}

/// The row that the widget stands in; invalid once the row is gone.
QModelIndex indexOf(const QAbstractItemView *list, const QWidget *row) {
    const QAbstractItemModel *model = list->model();
    if (model == nullptr) {
        return {};
    }
    const QModelIndex root = list->rootIndex();
    for (int r = 0; r < model->rowCount(root); ++r) {
        const QModelIndex index = model->index(r, 0, root);
        if (list->indexWidget(index) == row) {
            return index;
        }
    }
    return {};
}

class RowListInterface : public QAccessibleWidget {
public:
    explicit RowListInterface(QAbstractItemView *list) : QAccessibleWidget(list, QAccessible::List) {}

    [[nodiscard]] int childCount() const override { return int(rowsOf(list()).size()); }

    [[nodiscard]] QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> rows = rowsOf(list());
        return index >= 0 && index < rows.size() ? QAccessible::queryAccessibleInterface(rows.at(index))
                                                 : nullptr;
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType()) {
            return -1;
        }
        return int(rowsOf(list()).indexOf(static_cast<QWidget *>(child->object())));
    }

    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override {
        for (QWidget *row : rowsOf(list())) {
            QAccessibleInterface *element = QAccessible::queryAccessibleInterface(row);
            if (element != nullptr && !element->state().invisible && element->rect().contains(x, y)) {
                return element;
            }
        }
        return nullptr;
    }

private:
    [[nodiscard]] QAbstractItemView *list() const { return static_cast<QAbstractItemView *>(widget()); }
};

class RowInterface : public QAccessibleWidget {
public:
    explicit RowInterface(QWidget *row) : QAccessibleWidget(row, QAccessible::ListItem) {}

    [[nodiscard]] QAccessibleInterface *parent() const override {
        if (QAbstractItemView *list = listOf(widget())) {
            return QAccessible::queryAccessibleInterface(list);
        }
        return QAccessibleWidget::parent();
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QAbstractItemView *list = listOf(widget());
        const QModelIndex index = list != nullptr ? indexOf(list, widget()) : QModelIndex();
        if (!index.isValid()) {
            return state;
        }
        if (selects(list)) {
            state.selectable = true;
            state.selected = list->selectionModel()->isSelected(index);
        }
        if (list->focusPolicy() != Qt::NoFocus) {
            state.focusable = true;
            state.focused = list->hasFocus() && list->currentIndex() == index;
        }
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString &name) override {
        if (name == pressAction() && pressable()) {
            // As a click on the row: it becomes the current row and the selection.
            QAbstractItemView *list = listOf(widget());
            list->setCurrentIndex(indexOf(list, widget()));
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString &name) const override {
        return name == pressAction() ? QStringList{} : QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    static bool selects(const QAbstractItemView *list) {
        return list->selectionMode() != QAbstractItemView::NoSelection && list->selectionModel() != nullptr;
    }

    [[nodiscard]] bool pressable() const {
        const QAbstractItemView *list = listOf(widget());
        return list != nullptr && list->isEnabled() && selects(list) && indexOf(list, widget()).isValid();
    }
};

QAccessibleInterface *rowsFactory(const QString &, QObject *object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto *widget = static_cast<QWidget *>(object);
    if (auto *list = qobject_cast<QAbstractItemView *>(widget);
        list != nullptr && isMarked(list, kListMark)) {
        return new RowListInterface(list);
    }
    if (isMarked(widget, kRowMark)) {
        return new RowInterface(widget);
    }
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(rowsFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void setAccessibleRowList(QAbstractItemView *list) {
    installFactory();
    markObject(list, kListMark);
    // An item view announces its model while it is built, and a screen reader that listens has Qt make
    // the view's own interface then; that one knows only the rows' data.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(list);
    if (made != nullptr && dynamic_cast<RowListInterface *>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void setAccessibleRow(QWidget *row) {
    installFactory();
    markObject(row, kRowMark);
}

} // namespace velmora
