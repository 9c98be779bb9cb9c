#pragma once

#include "reply/store/ReplyGroupModel.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;

namespace velmora {

class KXCacheTools;
class ReplyGroupButton;
class StripEdgeFade;

/// The row of group tabs at the top of the reply windows: one coloured tab per stored group (with the search
/// pseudo-group first while a search runs), one of them selected, scrolling sideways when they do not fit; an
/// edge behind which tabs are hidden fades out.
/// It tells its owner when the user switches to another group. It reads the store when it is made and
/// whenever its owner rebuilds it; it observes nothing itself.
class ReplyGroupsView : public QWidget {
    Q_OBJECT
public:
    using GroupHandler = std::function<void(const ReplyGroupModel &group)>;

    /// The five tab colours; the tab at position i takes colour i modulo 5.
    [[nodiscard]] static const QList<QColor> &palette();
    /// The group that stands for every group while a search runs: ID -1, named "Search" (localized).
    [[nodiscard]] static ReplyGroupModel searchGroup();

    /// Builds the tabs from the store at once.
    explicit ReplyGroupsView(KXCacheTools &store, QWidget *parent = nullptr);

    /// The stored groups as tabs. A store without groups gets its first one here, named "Common"
    /// (localized). No tab is selected until `setDefaultGroup`.
    void reloadData();
    /// The same with the search pseudo-group first.
    void loadSearchGroup();
    void loadDataWithSearch(bool search);

    /// Selects the first tab whose group has the ID of `group`, or the first tab when none is given, and
    /// tells the handler, also when it was selected already. No tab of that group: nothing changes.
    void setDefaultGroup(const std::optional<ReplyGroupModel> &group);
    /// The tab to the right or left of the selected one, wrapping round; it scrolls into view.
    void switchToNextGroup();
    void switchToPreviousGroup();

    void setGroupChangedHandler(GroupHandler handler) { m_groupChangedHandler = std::move(handler); }

    [[nodiscard]] QList<ReplyGroupButton *> tabs() const;
    [[nodiscard]] ReplyGroupButton *selectedTab() const { return m_selectBtn; }
    [[nodiscard]] QScrollArea *scrollView() const { return m_scrollView; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void layoutTabs();
    /// Fades the edges behind which tabs are hidden.
    void updateEdges();
    void switchTo(ReplyGroupButton *tab);
    void switchToIndex(qint64 index);

    KXCacheTools &m_store;
    GroupHandler m_groupChangedHandler;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_btnsView = nullptr;
    StripEdgeFade *m_leadingFade = nullptr;
    StripEdgeFade *m_trailingFade = nullptr;
    QPointer<ReplyGroupButton> m_selectBtn;
};

} // namespace velmora
