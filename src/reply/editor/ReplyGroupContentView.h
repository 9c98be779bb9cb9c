#pragma once

#include "reply/store/ReplyGroupModel.h"

#include <QWidget>

#include <functional>

namespace velmora {

class KXCTextField;
class PlainButton;

/// One group in the group editor's list: its name, and on the selected row a button that deletes the group
/// after asking.
class ReplyGroupContentView : public QWidget {
    Q_OBJECT
public:
    explicit ReplyGroupContentView(QWidget *parent = nullptr);

    void setGroup(const ReplyGroupModel &group);
    [[nodiscard]] const ReplyGroupModel &group() const { return m_group; }
    void setShowDeleteBtn(bool show);
    [[nodiscard]] bool showDeleteBtn() const { return m_showDeleteBtn; }
    /// Runs once the user has confirmed the deletion.
    void setDeleteGroupHandler(std::function<void(const ReplyGroupModel &)> handler) {
        m_deleteGroupHandler = std::move(handler);
    }

    /// Asks, as a sheet on the window, whether to delete the group and its replies.
    void confirmDelete();

    [[nodiscard]] KXCTextField *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] PlainButton *delBtn() const { return m_delBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_showDeleteBtn = false;
    ReplyGroupModel m_group;
    std::function<void(const ReplyGroupModel &)> m_deleteGroupHandler;
    KXCTextField *m_titleLabel = nullptr;
    PlainButton *m_delBtn = nullptr;
};

} // namespace velmora
