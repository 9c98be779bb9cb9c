#include "reply/manager/ReplyManagerHeadView.h"

#include "foundation/localization/Localization.h"
#include "reply/editor/ReplyButtons.h"
#include "reply/picker/ReplyGroupButton.h"
#include "reply/picker/ReplyGroupsView.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/geometry/ViewGeometry.h"

namespace velmora {

ReplyManagerHeadView::ReplyManagerHeadView(KXCacheTools &store, QWidget *parent) : QWidget(parent) {
    m_groupsView = new ReplyGroupsView(store, this);
    m_groupsView->setGroupChangedHandler([this](const ReplyGroupModel &group) {
        if (m_groupChangedHandler) {
            m_groupChangedHandler(group);
        }
    });
    m_editBtn = ReplyButtons::imageButton(this, QStringLiteral("reply_group_edit"),
                                          KXLocalizedString(QStringLiteral("Category manage")), [this] {
                                              if (m_editHandler) {
                                                  m_editHandler();
                                              }
                                          });
    m_editBtn->setFocusPolicy(Qt::NoFocus);
}

void ReplyManagerHeadView::setDefaultGroup(const std::optional<ReplyGroupModel> &group) {
    m_defaultGroupModel = group;
    m_groupsView->setDefaultGroup(group);
}

void ReplyManagerHeadView::reloadGroups() {
    m_groupsView->reloadData();
    setDefaultGroup(m_defaultGroupModel);
}

void ReplyManagerHeadView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    ViewGeometry(m_editBtn).size_is(18, 18).right_is(width()).centerY_equalToSuper();
    ViewGeometry(m_groupsView).frame_is(0, (height() - 25) / 2.0, m_editBtn->x() - 10, 25);
}

} // namespace velmora
