#include "reply/picker/ReplyListAccessible.h"

#include "reply/picker/ReplyContentView.h"
#include "reply/picker/ReplyRowView.h"
#include "reply/picker/ReplyTableView.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>

namespace velmora {

namespace {

/// The row's part in its list: selectable, selected as the list says, focused while it is the selected
/// row of the focused list.
void addRowState(QAccessible::State &state, const ReplyTableView *table, qsizetype row) {
    if (table == nullptr || row < 0) {
        return;
    }
    state.selectable = true;
    state.selected = table->selectedRow() == row;
    state.focusable = true;
    state.focused = table->hasFocus() && state.selected;
}

bool pressable(const ReplyTableView *table, qsizetype row) {
    return table != nullptr && table->isEnabled() && row >= 0 && row < table->numberOfRows();
}

/// A row that has no card now. It stands for the row, not for a reply: its name is that of whatever
/// reply the row holds when it is asked.
class OffViewRowInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    OffViewRowInterface(ReplyTableView *table, qsizetype row) : m_table(table), m_row(row) {}

    [[nodiscard]] bool isValid() const override { return m_table && m_row < m_table->numberOfRows(); }
    [[nodiscard]] QObject *object() const override { return nullptr; }
    [[nodiscard]] QWindow *window() const override {
        return m_table ? m_table->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface *parent() const override {
        return m_table ? QAccessible::queryAccessibleInterface(m_table.data()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface *child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    [[nodiscard]] QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const ReplyContentView *card = isValid() ? m_table->cardForRow(m_row) : nullptr;
        if (card == nullptr) {
            return {};
        }
        switch (kind) {
        case QAccessible::Name:
            return card->accessibleName();
        case QAccessible::Description:
            return card->accessibleDescription();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect row = m_table->rectOfRow(m_row);
        return {m_table->viewport()->mapToGlobal(row.topLeft()), row.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = true;
        state.offscreen = true;
        addRowState(state, m_table, m_row);
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return pressable(m_table, m_row) ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &name) override {
        if (name == pressAction() && pressable(m_table, m_row)) {
            m_table->selectRow(m_row);
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString &) const override { return {}; }

    [[nodiscard]] const ReplyTableView *table() const { return m_table; }
    [[nodiscard]] qsizetype row() const { return m_row; }

private:
    QPointer<ReplyTableView> m_table;
    qsizetype m_row;
};

class ReplyListInterface : public QAccessibleWidget {
public:
    explicit ReplyListInterface(ReplyTableView *table) : QAccessibleWidget(table, QAccessible::List) {}
    ~ReplyListInterface() override {
        for (const QAccessible::Id id : std::as_const(m_offView)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    [[nodiscard]] int childCount() const override {
        return static_cast<int>(std::min<qsizetype>(table()->numberOfRows(), INT_MAX));
    }

    [[nodiscard]] QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= table()->numberOfRows()) {
            return nullptr;
        }
        if (const ReplyRowView *view = table()->rowView(index)) {
            return QAccessible::queryAccessibleInterface(view->card());
        }
        // Made once for each row and kept, as Qt's own lists keep their items' interfaces.
        if (const auto it = m_offView.constFind(index); it != m_offView.cend()) {
            return QAccessible::accessibleInterface(*it);
        }
        auto *row = new OffViewRowInterface(table(), index);
        m_offView.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override {
        if (child == nullptr) {
            return -1;
        }
        if (const auto *row = dynamic_cast<const OffViewRowInterface *>(child)) {
            return row->table() == table() && row->isValid() ? static_cast<int>(row->row()) : -1;
        }
        const auto *card = qobject_cast<const ReplyContentView *>(child->object());
        return card != nullptr ? static_cast<int>(table()->rowOf(card)) : -1;
    }

    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override {
        const qsizetype row = table()->rowAt(table()->viewport()->mapFromGlobal(QPoint(x, y)));
        return row >= 0 ? child(static_cast<int>(row)) : nullptr;
    }

private:
    [[nodiscard]] ReplyTableView *table() const { return static_cast<ReplyTableView *>(widget()); }

    mutable QHash<qsizetype, QAccessible::Id> m_offView;
};

class ReplyCardInterface : public QAccessibleWidget {
public:
    explicit ReplyCardInterface(ReplyContentView *card) : QAccessibleWidget(card, QAccessible::ListItem) {}

    [[nodiscard]] QAccessibleInterface *parent() const override {
        if (ReplyTableView *table = ReplyTableView::tableOf(widget())) {
            return QAccessible::queryAccessibleInterface(table);
        }
        return QAccessibleWidget::parent();
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const ReplyTableView *table = ReplyTableView::tableOf(widget());
        addRowState(state, table, row());
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable(ReplyTableView::tableOf(widget()), row())) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString &name) override {
        ReplyTableView *table = ReplyTableView::tableOf(widget());
        if (name == pressAction() && pressable(table, row())) {
            table->selectRow(row());
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString &name) const override {
        return name == pressAction() ? QStringList{} : QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    [[nodiscard]] qsizetype row() const {
        const ReplyTableView *table = ReplyTableView::tableOf(widget());
        return table != nullptr ? table->rowOf(widget()) : -1;
    }
};

QAccessibleInterface *replyListFactory(const QString &, QObject *object) {
    if (auto *table = qobject_cast<ReplyTableView *>(object)) {
        return new ReplyListInterface(table);
    }
    if (auto *card = qobject_cast<ReplyContentView *>(object)) {
        return new ReplyCardInterface(card);
    }
    return nullptr;
}

} // namespace

void installReplyListAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(replyListFactory);
        return true;
    }();
    (void)installed;
}

} // namespace velmora
