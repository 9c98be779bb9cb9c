#pragma once

#include "reply/picker/BaseViewController.h"
#include "reply/store/ReplyGroupModel.h"

#include <QList>

#include <optional>

class QLineEdit;
class QPushButton;

namespace velmora {

class KXCacheTools;
class ReplyGroupContentView;
class ReplyGroupTableView;

/// The content of the group editor: the groups in their order, a name field with Add (or Save while a group
/// is selected: rename) and Cancel. The selected row can delete its group (with its replies) after asking,
/// and rows are put in order by dragging. Every change goes through the store and is announced with the
/// groups-changed notification; changes made elsewhere reload the list, keeping what is being typed.
class ReplyGroupEditViewController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr QSize kSize = QSize(400, 500);
    static constexpr int kRowHeight = 30;
    /// Names are at most this many UTF-16 code units.
    static constexpr qsizetype kMaxNameLength = 10;

    explicit ReplyGroupEditViewController(KXCacheTools &store, QWidget *parent = nullptr);
    ~ReplyGroupEditViewController() override;

    /// The entry state: nothing selected, an empty field, "Add"; the groups read again.
    void loadData();
    /// Adds a group, or renames the selected one, after checking the name.
    void save();
    /// Leaves renaming; without a selection, closes the window.
    void cancel();
    /// Deletes the group and its replies (no question: the row asked already).
    void deleteGroup(const ReplyGroupModel &group);
    /// Moves the group of row `from` above row `to`, as one store transaction; when the store refuses, the
    /// list shows the stored order.
    void moveRow(int from, int to);

    [[nodiscard]] const QList<ReplyGroupModel> &dataArr() const { return m_dataArr; }
    [[nodiscard]] const std::optional<ReplyGroupModel> &selectGroup() const { return m_selectGroup; }
    [[nodiscard]] ReplyGroupTableView *tableView() const { return m_tableView; }
    [[nodiscard]] QLineEdit *textField() const { return m_textField; }
    [[nodiscard]] QPushButton *saveBtn() const { return m_saveBtn; }
    [[nodiscard]] QPushButton *cancelBtn() const { return m_cancelBtn; }
    [[nodiscard]] ReplyGroupContentView *rowView(int row) const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadTable();
    void selectionChanged();
    /// The groups changed elsewhere: read them again, keeping the field and, when it is still there, the
    /// selected group.
    void groupsChangedElsewhere();
    void announce();

    KXCacheTools &m_store;
    QList<ReplyGroupModel> m_dataArr;
    std::optional<ReplyGroupModel> m_selectGroup;
    ReplyGroupTableView *m_tableView = nullptr;
    QLineEdit *m_textField = nullptr;
    QPushButton *m_saveBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    bool m_reloading = false;
};

} // namespace velmora
