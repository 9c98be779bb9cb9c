#include "reply/editor/ReplyGroupEditViewController.h"

#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "reply/ReplyNotifications.h"
#include "reply/editor/ReplyGroupContentView.h"
#include "reply/editor/ReplyGroupReorder.h"
#include "reply/editor/ReplyGroupTableView.h"
#include "reply/store/KXCacheTools.h"
#include "usage/AppCenter.h"
#include "widgets/alert/Alert.h"
#include "widgets/geometry/ViewGeometry.h"
#include "widgets/hud/KXHud.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

namespace velmora {

namespace {

const QString kAddEvent = QStringLiteral("快捷回复>新增快捷回复分组成功");
const QString kEditEvent = QStringLiteral("快捷回复>编辑快捷回复分组成功");
constexpr double kMargin = 20;

} // namespace

ReplyGroupEditViewController::ReplyGroupEditViewController(KXCacheTools &store, QWidget *parent)
    : BaseViewController(parent), m_store(store) {
    resize(kSize);
    setAccessibleName(KXLocalizedString(QStringLiteral("Category manage")));

    m_tableView = new ReplyGroupTableView(this);
    m_tableView->setAccessibleName(KXLocalizedString(QStringLiteral("Groups")));
    connect(m_tableView, &QListWidget::itemSelectionChanged, this,
            &ReplyGroupEditViewController::selectionChanged);
    connect(m_tableView, &ReplyGroupTableView::rowDropped, this, &ReplyGroupEditViewController::moveRow);

    m_textField = new QLineEdit(this);
    m_textField->setPlaceholderText(KXLocalizedString(QStringLiteral("Category name")));
    m_textField->setAccessibleName(KXLocalizedString(QStringLiteral("Category name")));
    connect(m_textField, &QLineEdit::returnPressed, this, &ReplyGroupEditViewController::save);

    m_cancelBtn = new QPushButton(KXLocalizedString(QStringLiteral("Cancel")), this);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ReplyGroupEditViewController::cancel);
    m_saveBtn = new QPushButton(KXLocalizedString(QStringLiteral("Add")), this);
    connect(m_saveBtn, &QPushButton::clicked, this, &ReplyGroupEditViewController::save);

    auto *closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, [this] { window()->close(); });

    // Our own posts are already shown; everyone else's (an import, a restore, another window) reloads.
    addNotificationName(this, ReplyNotifications::kReplyGroupsChanged, [this](const Notification &note) {
        if (note.sender() != this) {
            groupsChangedElsewhere();
        }
    });
    loadData();
}

ReplyGroupEditViewController::~ReplyGroupEditViewController() = default;

void ReplyGroupEditViewController::loadData() {
    m_selectGroup.reset();
    m_textField->clear();
    m_saveBtn->setText(KXLocalizedString(QStringLiteral("Add")));
    m_dataArr = m_store.getReplyGroups();
    reloadTable();
}

void ReplyGroupEditViewController::reloadTable() {
    m_reloading = true;
    m_tableView->clear();
    const QPointer<ReplyGroupEditViewController> self(this);
    for (const ReplyGroupModel &shown : std::as_const(m_dataArr)) {
        auto *item = new QListWidgetItem(m_tableView);
        item->setSizeHint(QSize(0, kRowHeight));
        auto *view = new ReplyGroupContentView;
        view->setGroup(shown);
        view->setDeleteGroupHandler([self](const ReplyGroupModel &group) {
            if (self) {
                self->deleteGroup(group);
            }
        });
        m_tableView->setItemWidget(item, view);
        if (m_selectGroup && m_selectGroup->ID == shown.ID) {
            item->setSelected(true);
            view->setShowDeleteBtn(true);
        }
    }
    m_reloading = false;
}

ReplyGroupContentView *ReplyGroupEditViewController::rowView(int row) const {
    QListWidgetItem *item = m_tableView->item(row);
    return item ? qobject_cast<ReplyGroupContentView *>(m_tableView->itemWidget(item)) : nullptr;
}

void ReplyGroupEditViewController::selectionChanged() {
    if (m_reloading) {
        return;
    }
    const QList<QListWidgetItem *> selected = m_tableView->selectedItems();
    const int row = selected.isEmpty() ? -1 : m_tableView->row(selected.first());
    for (int i = 0; i < m_tableView->count(); ++i) {
        if (ReplyGroupContentView *view = rowView(i)) {
            view->setShowDeleteBtn(i == row);
        }
    }
    if (row < 0 || row >= m_dataArr.size()) {
        m_selectGroup.reset();
        m_textField->clear();
        m_saveBtn->setText(KXLocalizedString(QStringLiteral("Add")));
        return;
    }
    m_selectGroup = m_dataArr.at(row);
    m_textField->setText(m_selectGroup->name);
    m_saveBtn->setText(KXLocalizedString(QStringLiteral("Save")));
}

void ReplyGroupEditViewController::save() {
    const QString name = m_textField->text();
    if (name.isEmpty()) {
        showForModalWindow(window(), KXLocalizedString(QStringLiteral("Please input group name")),
                           {KXLocalizedString(QStringLiteral("OK"))}, {});
        return;
    }
    if (name.size() > kMaxNameLength) {
        showForModalWindow(window(), KXLocalizedString(QStringLiteral("Group name up to 10 characters")),
                           {KXLocalizedString(QStringLiteral("OK"))}, {});
        return;
    }
    bool saved = false;
    if (m_selectGroup) {
        ReplyGroupModel renamed = *m_selectGroup;
        renamed.name = name;
        saved = m_store.editReplyGroup(renamed);
        if (saved) {
            AppCenter::trackEvent(kEditEvent);
        }
    } else {
        saved = m_store.addReplyGroupWithName(name);
        if (saved) {
            AppCenter::trackEvent(kAddEvent);
        }
    }
    if (!saved) {
        // The name stays in the field; the list shows what is stored (the group may have gone meanwhile).
        groupsChangedElsewhere();
        KXHud::showError(KXLocalizedString(QStringLiteral("Save failed")), window(), 2.0);
        return;
    }
    loadData();
    announce();
}

void ReplyGroupEditViewController::cancel() {
    if (m_selectGroup) {
        m_tableView->clearSelection();
        m_textField->clear();
        return;
    }
    window()->close();
}

void ReplyGroupEditViewController::deleteGroup(const ReplyGroupModel &group) {
    if (!m_store.deleteReplyGroup(group)) {
        KXHud::showError(KXLocalizedString(QStringLiteral("Delete failed")), window(), 2.0);
        return;
    }
    loadData();
    announce();
}

void ReplyGroupEditViewController::moveRow(int from, int to) {
    const QList<ReplyGroupModel> changed = reorderedGroups(m_dataArr, from, to);
    if (changed.isEmpty()) {
        return;
    }
    if (!m_store.editReplyGroups(changed)) {
        loadData();
        return;
    }
    const qsizetype first = std::min(from, to);
    for (qsizetype i = 0; i < changed.size(); ++i) {
        m_dataArr[first + i] = changed.at(i);
    }
    std::stable_sort(m_dataArr.begin(), m_dataArr.end(),
                     [](const ReplyGroupModel &a, const ReplyGroupModel &b) { return a.sort < b.sort; });
    m_selectGroup.reset();
    m_textField->clear();
    m_saveBtn->setText(KXLocalizedString(QStringLiteral("Add")));
    reloadTable();
    announce();
}

void ReplyGroupEditViewController::groupsChangedElsewhere() {
    m_dataArr = m_store.getReplyGroups();
    if (m_selectGroup) {
        const auto found =
            std::find_if(m_dataArr.cbegin(), m_dataArr.cend(),
                         [this](const ReplyGroupModel &group) { return group.ID == m_selectGroup->ID; });
        if (found == m_dataArr.cend()) {
            // The group being renamed is gone: what is typed stays, and saving adds it as a new group.
            m_selectGroup.reset();
            m_saveBtn->setText(KXLocalizedString(QStringLiteral("Add")));
        } else {
            m_selectGroup = *found;
        }
    }
    reloadTable();
}

void ReplyGroupEditViewController::announce() {
    postNotification(this, ReplyNotifications::kReplyGroupsChanged);
}

void ReplyGroupEditViewController::showEvent(QShowEvent *event) {
    BaseViewController::showEvent(event);
    if (!event->spontaneous()) {
        loadData();
        m_textField->setFocus();
    }
}

void ReplyGroupEditViewController::resizeEvent(QResizeEvent *event) {
    BaseViewController::resizeEvent(event);
    const double inner = width() - 2 * kMargin;
    const double buttonsTop = height() - kMargin - 30;
    const double fieldTop = buttonsTop - 10 - 30;
    ViewGeometry(m_tableView).frame_is(kMargin, kMargin, inner, fieldTop - 12 - kMargin);
    ViewGeometry(m_textField).frame_is(kMargin, fieldTop, inner, 30);
    ViewGeometry(m_saveBtn).size_is(96, 30).right_is(width() - kMargin).y_is(buttonsTop);
    ViewGeometry(m_cancelBtn).size_is(96, 30).right_is(m_saveBtn->x() - 10).y_is(buttonsTop);
}

} // namespace velmora
