#pragma once

#include "reply/store/ReplyGroupModel.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace velmora {

class KXCacheTools;
class PlainButton;
class ReplyGroupsView;

/// The reply manager's head bar: the group strip and, at its right end, the button that opens the group
/// editor. It hands group changes and the button's clicks to its owner.
class ReplyManagerHeadView : public QWidget {
    Q_OBJECT
public:
    explicit ReplyManagerHeadView(KXCacheTools &store, QWidget *parent = nullptr);

    void setGroupChangedHandler(std::function<void(const ReplyGroupModel &)> handler) {
        m_groupChangedHandler = std::move(handler);
    }
    void setEditHandler(std::function<void()> handler) { m_editHandler = std::move(handler); }

    /// The group to select now and after each reload (none: the first); the handler hears of it.
    void setDefaultGroup(const std::optional<ReplyGroupModel> &group);
    /// The strip read again from the store, with the default group selected.
    void reloadGroups();

    [[nodiscard]] ReplyGroupsView *groupsView() const { return m_groupsView; }
    [[nodiscard]] PlainButton *editBtn() const { return m_editBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ReplyGroupsView *m_groupsView = nullptr;
    std::function<void(const ReplyGroupModel &)> m_groupChangedHandler;
    std::function<void()> m_editHandler;
    PlainButton *m_editBtn = nullptr;
    std::optional<ReplyGroupModel> m_defaultGroupModel;
};

} // namespace velmora
