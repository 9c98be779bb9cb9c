#include "reply/picker/ReplyHeadView.h"

#include "foundation/localization/Localization.h"
#include "reply/ReplyHost.h"
#include "reply/picker/ImageButton.h"
#include "reply/picker/KXTextInputField.h"
#include "reply/picker/ReplyGroupButton.h"
#include "reply/picker/ReplyGroupsView.h"
#include "reply/picker/ReplyIcons.h"
#include "reply/picker/ReplyViewController.h"
#include "reply/picker/SearchField.h"
#include "usage/AppCenter.h"
#include "widgets/controls/Buttons.h"
#include "widgets/geometry/ViewGeometry.h"
#include "widgets/view/ViewAppearance.h"

namespace velmora {

ReplyHeadView::ReplyHeadView(KXCacheTools &store, QWidget *parent) : QWidget(parent) {
    m_groupsView = new ReplyGroupsView(store, this);
    m_groupsView->setGroupChangedHandler([this](const ReplyGroupModel &group) {
        if (m_groupChangedHandler) {
            m_groupChangedHandler(group);
        }
    });

    m_searchField = new SearchField(this);
    m_searchField->setTextChangedHandler(
        [this](SearchField *, const QString &text) { searchTextChanged(text); });
    m_searchField->setBeginEditHandler([this](SearchField *, const QString &) { m_isEditing = true; });
    m_searchField->setEndEditHandler([this](SearchField *, const QString &) { m_isEditing = false; });

    m_addBtn = imageButton(this, ReplyIcons::icon(QStringLiteral("add_white")),
                           KXLocalizedString(QStringLiteral("Add reply")), [this] {
                               if (m_addHandler) {
                                   m_addHandler();
                               }
                           });
    m_editBtn = imageButton(this, ReplyIcons::icon(QStringLiteral("edit_white")),
                            KXLocalizedString(QStringLiteral("Edit")), [this] {
                                if (m_editHandler) {
                                    m_editHandler();
                                }
                            });
    m_topBtn = imageButton(this, ReplyIcons::icon(QStringLiteral("pin_normal")),
                           KXLocalizedString(QStringLiteral("Pin window")), [this] { pinClicked(); });
    m_topBtn->setCheckable(true);
    m_settingBtn =
        imageButton(this, ReplyIcons::icon(QStringLiteral("setting_icon")),
                    KXLocalizedString(QStringLiteral("Preferences")), [this] { settingsClicked(); });
}

void ReplyHeadView::searchTextChanged(const QString &text) {
    if (m_searchHandler) {
        m_searchHandler(text);
        // One search counted each time the text goes from empty to something.
        if (m_preSearchText.isEmpty() && !text.isEmpty() && vc<ReplyViewController>(this) != nullptr) {
            AppCenter::trackEvent(QStringLiteral("快捷回复>进行了搜索"));
        }
    }
    m_preSearchText = text;
}

void ReplyHeadView::pinClicked() {
    const bool pinned = m_topBtn->isChecked();
    // The on state shows the filled pin.
    m_topBtn->setImage(
        ReplyIcons::icon(pinned ? QStringLiteral("pin_select") : QStringLiteral("pin_normal")));
    if (ReplyHost::isInstalled()) {
        ReplyHost::share().setShortcutTop(pinned);
    }
    if (pinned) {
        AppCenter::trackEvent(QStringLiteral("快捷回复>点击了钉住按钮"));
    }
}

void ReplyHeadView::settingsClicked() {
    if (window() != this) {
        window()->close();
    }
    if (ReplyHost::isInstalled()) {
        ReplyHost::share().showSetting();
    }
    AppCenter::trackEvent(QStringLiteral("快捷回复>点击了偏好设置按钮"));
}

void ReplyHeadView::setDefaultGroup(const std::optional<ReplyGroupModel> &group) {
    m_groupsView->setDefaultGroup(group);
}

void ReplyHeadView::reloadGroups() {
    m_groupsView->reloadData();
    m_groupsView->setDefaultGroup(std::nullopt);
}

void ReplyHeadView::loadSearchGroup() {
    m_groupsView->loadSearchGroup();
    m_groupsView->setDefaultGroup(std::nullopt);
}

void ReplyHeadView::switchToNextGroup() {
    m_groupsView->switchToNextGroup();
}

void ReplyHeadView::switchToPreviousGroup() {
    m_groupsView->switchToPreviousGroup();
}

void ReplyHeadView::beginSearch() {
    if (window() != this) {
        m_searchField->becomeFirstResponder();
    }
}

void ReplyHeadView::endSearch() {
    if (window() != this && m_searchField->inputField()->hasFocus()) {
        m_searchField->inputField()->clearFocus();
    }
}

void ReplyHeadView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    ViewGeometry(m_settingBtn).size_is(20, 20).right_is(width()).centerY_equalToSuper();
    ViewGeometry(m_topBtn).size_is(20, 20).right_is(m_settingBtn->x() - 10).centerY_equalToSuper();
    ViewGeometry(m_editBtn).size_is(18, 18).right_is(m_topBtn->x() - 10).centerY_equalToSuper();
    ViewGeometry(m_addBtn).size_is(18, 18).right_is(m_editBtn->x() - 10).centerY_equalToSuper();
    ViewGeometry(m_searchField).size_is(90, 25).right_is(m_addBtn->x() - 20).centerY_equalToSuper();
    ViewGeometry(m_groupsView).size_is(m_searchField->x() - 10, 25).centerY_equalToSuper();
}

} // namespace velmora
