#include "reply/picker/ReplyGroupsView.h"

#include "foundation/localization/Localization.h"
#include "reply/picker/ReplyGroupButton.h"
#include "reply/picker/StripEdgeFade.h"
#include "reply/store/KXCacheTools.h"
#include "widgets/access/AccessibleControl.h"
#include "widgets/geometry/ViewGeometry.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace velmora {

namespace {

constexpr int kGap = 5;

} // namespace

const QList<QColor> &ReplyGroupsView::palette() {
    static const QList<QColor> colors = {QColor(243, 154, 219), QColor(98, 218, 121), QColor(245, 199, 95),
                                         QColor(90, 197, 236), QColor(203, 151, 246)};
    return colors;
}

ReplyGroupModel ReplyGroupsView::searchGroup() {
    return {-1, KXLocalizedString(QStringLiteral("Search")), 0};
}

ReplyGroupsView::ReplyGroupsView(KXCacheTools &store, QWidget *parent) : QWidget(parent), m_store(store) {
    setAccessibleTraits(this, {QAccessible::PageTabList, {}, {}});
    m_scrollView = new QScrollArea(this);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setWidgetResizable(false);
    m_btnsView = new QWidget;
    m_scrollView->setWidget(m_btnsView);
    // The strip shows the bar behind it; a scroll area would paint its own.
    m_scrollView->viewport()->setAutoFillBackground(false);
    m_btnsView->setAutoFillBackground(false);
    m_leadingFade = new StripEdgeFade(true, this);
    m_trailingFade = new StripEdgeFade(false, this);
    connect(m_scrollView->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ReplyGroupsView::updateEdges);
    connect(m_scrollView->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &ReplyGroupsView::updateEdges);
    setAccessibleName(KXLocalizedString(QStringLiteral("Groups")));
    reloadData();
}

void ReplyGroupsView::reloadData() {
    loadDataWithSearch(false);
}

void ReplyGroupsView::loadSearchGroup() {
    loadDataWithSearch(true);
}

void ReplyGroupsView::loadDataWithSearch(bool search) {
    QList<ReplyGroupModel> groups = m_store.getReplyGroups();
    if (groups.isEmpty()) {
        // A fresh store gets its first group from the first strip that is built.
        m_store.addReplyGroupWithName(KXLocalizedString(QStringLiteral("Common")));
        groups = m_store.getReplyGroups();
    }
    if (search) {
        groups.prepend(searchGroup());
    }
    m_selectBtn = nullptr;
    for (ReplyGroupButton *old : tabs()) {
        old->hide();
        old->deleteLater();
    }
    const QList<QColor> &colors = palette();
    for (qsizetype i = 0; i < groups.size(); ++i) {
        auto *tab = new ReplyGroupButton(m_btnsView);
        tab->setIndex(i);
        tab->setGroup(groups.at(i));
        tab->setColor(colors.at(i % colors.size()));
        tab->setHoverBlock([this](ReplyGroupButton *chosen, const ReplyGroupModel &) { switchTo(chosen); });
        tab->show();
    }
    layoutTabs();
}

QList<ReplyGroupButton *> ReplyGroupsView::tabs() const {
    QList<ReplyGroupButton *> list;
    for (QObject *child : m_btnsView->children()) {
        auto *tab = qobject_cast<ReplyGroupButton *>(child);
        // Tabs of an earlier build are on their way out.
        if (tab != nullptr && !tab->isHidden()) {
            list.append(tab);
        }
    }
    return list;
}

void ReplyGroupsView::setDefaultGroup(const std::optional<ReplyGroupModel> &group) {
    const QList<ReplyGroupButton *> all = tabs();
    if (all.isEmpty()) {
        return;
    }
    ReplyGroupButton *chosen = nullptr;
    if (!group) {
        chosen = all.first();
    } else {
        const auto it = std::find_if(all.cbegin(), all.cend(), [&](const ReplyGroupButton *tab) {
            return tab->group().ID == group->ID;
        });
        chosen = it == all.cend() ? nullptr : *it;
    }
    if (chosen == nullptr) {
        return;
    }
    if (m_selectBtn && m_selectBtn != chosen) {
        m_selectBtn->setSelect(false);
    }
    chosen->setSelect(true);
    m_selectBtn = chosen;
    if (m_groupChangedHandler) {
        m_groupChangedHandler(chosen->group());
    }
}

void ReplyGroupsView::switchTo(ReplyGroupButton *tab) {
    if (tab == nullptr || tab == m_selectBtn) {
        return;
    }
    if (m_selectBtn) {
        m_selectBtn->setSelect(false);
    }
    tab->setSelect(true);
    m_selectBtn = tab;
    // Into view with half a tab's width of room beside it.
    QScrollBar *bar = m_scrollView->horizontalScrollBar();
    const int visibleLeft = bar->value();
    const int visibleRight = visibleLeft + m_scrollView->viewport()->width();
    if (tab->x() < visibleLeft || tab->x() + tab->width() > visibleRight) {
        if (visibleLeft > tab->x()) {
            bar->setValue(tab->x() - tab->width() / 2);
        } else {
            bar->setValue(tab->x() + tab->width() - m_scrollView->viewport()->width() + tab->width() / 2);
        }
    }
    if (m_groupChangedHandler) {
        m_groupChangedHandler(tab->group());
    }
}

void ReplyGroupsView::switchToIndex(qint64 index) {
    const QList<ReplyGroupButton *> all = tabs();
    if (index >= 0 && index < all.size()) {
        switchTo(all.at(index));
    }
}

void ReplyGroupsView::switchToNextGroup() {
    const qint64 count = tabs().size();
    const qint64 selected = m_selectBtn ? m_selectBtn->index() : 0;
    switchToIndex(selected + 1 == count ? 0 : selected + 1);
}

void ReplyGroupsView::switchToPreviousGroup() {
    const qint64 count = tabs().size();
    const qint64 selected = m_selectBtn ? m_selectBtn->index() : 0;
    switchToIndex(selected == 0 ? count - 1 : selected - 1);
}

void ReplyGroupsView::layoutTabs() {
    ViewGeometry(m_scrollView).frame_is(0, 0, width(), height());
    double x = 0;
    for (ReplyGroupButton *tab : tabs()) {
        ViewGeometry(tab).x_is(x).centerY_is(height() / 2.0);
        x = ViewGeometry(tab).right() + kGap;
    }
    m_btnsView->resize(static_cast<int>(x), height());
    ViewGeometry(m_leadingFade).frame_is(0, 0, StripEdgeFade::kWidth, height());
    ViewGeometry(m_trailingFade)
        .frame_is(width() - StripEdgeFade::kWidth, 0, StripEdgeFade::kWidth, height());
    updateEdges();
}

void ReplyGroupsView::updateEdges() {
    const QScrollBar *bar = m_scrollView->horizontalScrollBar();
    m_leadingFade->setVisible(bar->value() > bar->minimum());
    m_trailingFade->setVisible(bar->value() < bar->maximum());
    m_leadingFade->raise();
    m_trailingFade->raise();
}

void ReplyGroupsView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutTabs();
}

void ReplyGroupsView::wheelEvent(QWheelEvent *event) {
    // A wheel that only turns up and down moves the tabs sideways.
    const QPoint delta = event->angleDelta();
    const int step = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    QScrollBar *bar = m_scrollView->horizontalScrollBar();
    bar->setValue(bar->value() - step / 4);
    event->accept();
}

} // namespace velmora
