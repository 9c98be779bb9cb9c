#pragma once

#include "reply/store/ReplyGroupModel.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace velmora {

class KXCacheTools;
class PlainButton;
class ReplyGroupsView;
class SearchField;

/// The bar across the top of the quick-reply window: the group strip, the search field, and the add, edit,
/// pin and settings buttons. It hands group changes, the search text and the add and edit clicks to its
/// owner, knows whether the search field is being edited (the window's keys ask), and pins the window and
/// opens the settings through the application.
class ReplyHeadView : public QWidget {
    Q_OBJECT
public:
    explicit ReplyHeadView(KXCacheTools &store, QWidget *parent = nullptr);

    /// The search input has the keyboard.
    [[nodiscard]] bool isEditing() const { return m_isEditing; }

    void setGroupChangedHandler(std::function<void(const ReplyGroupModel &)> handler) {
        m_groupChangedHandler = std::move(handler);
    }
    void setAddHandler(std::function<void()> handler) { m_addHandler = std::move(handler); }
    void setEditHandler(std::function<void()> handler) { m_editHandler = std::move(handler); }
    void setSearchHandler(std::function<void(const QString &)> handler) {
        m_searchHandler = std::move(handler);
    }

    void setDefaultGroup(const std::optional<ReplyGroupModel> &group);
    /// The stored groups again, the first one selected (the handler hears of it).
    void reloadGroups();
    /// The search pseudo-group first and selected (the handler hears of it).
    void loadSearchGroup();
    void switchToNextGroup();
    void switchToPreviousGroup();
    /// The keyboard into the search field, or out of it.
    void beginSearch();
    void endSearch();

    [[nodiscard]] ReplyGroupsView *groupsView() const { return m_groupsView; }
    [[nodiscard]] SearchField *searchField() const { return m_searchField; }
    [[nodiscard]] PlainButton *addBtn() const { return m_addBtn; }
    [[nodiscard]] PlainButton *editBtn() const { return m_editBtn; }
    [[nodiscard]] PlainButton *topBtn() const { return m_topBtn; }
    [[nodiscard]] PlainButton *settingBtn() const { return m_settingBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void searchTextChanged(const QString &text);
    void pinClicked();
    void settingsClicked();

    bool m_isEditing = false;
    std::function<void(const ReplyGroupModel &)> m_groupChangedHandler;
    std::function<void()> m_addHandler;
    std::function<void()> m_editHandler;
    std::function<void(const QString &)> m_searchHandler;
    ReplyGroupsView *m_groupsView = nullptr;
    SearchField *m_searchField = nullptr;
    PlainButton *m_addBtn = nullptr;
    PlainButton *m_editBtn = nullptr;
    PlainButton *m_topBtn = nullptr;
    PlainButton *m_settingBtn = nullptr;
    QString m_preSearchText;
};

} // namespace velmora
