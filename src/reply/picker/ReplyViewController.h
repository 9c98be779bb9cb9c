#pragma once

#include "reply/picker/BaseViewController.h"
#include "reply/store/KXCacheTools.h"
#include "reply/store/ReplyGroupModel.h"
#include "reply/store/ReplyModel.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace velmora {

class ReplyContentView;
class ReplyGroupButton;
class ReplyHeadView;
class ReplyTableView;
struct InputEvent;

/// The content of the quick-reply window: the head bar, and below it the replies of the chosen group (or of
/// the search) as a list of cards, a hundred at a time, the next hundred when the list is scrolled to its
/// end. A reply is typed into the application in front by a double-click, by Return on the selected row, by a
/// digit key 1 to 9 with the configured modifiers, or by a card's send button.
///
/// It lives as long as its window controller: hiding the window keeps the group, the search and the rows,
/// and changes to the replies or groups reload the list even while it is hidden. It is built with its first
/// group's rows already loaded, so the first showing has them at once.
class ReplyViewController : public BaseViewController {
    Q_OBJECT
public:
    /// The defaults key of the window's size: {"width", "height"}.
    static inline const QString kWindowSizeKey = QStringLiteral("kReplyWindowSize");
    /// The drag type of the list's rows.
    static inline const QString kDragType = QStringLiteral("NSPasteboardTypeReplyDragged");
    /// The smallest window, and the one used until the user has resized it.
    static constexpr QSize kMinimumSize = QSize(400, 250);

    explicit ReplyViewController(KXCacheTools &store, QWidget *parent = nullptr);
    ~ReplyViewController() override;

    /// The size stored under kWindowSizeKey, kept within reason; the minimum when there is none.
    [[nodiscard]] static QSize storedSize();

    /// Each showing: the list is read again from its first page, scrolled to the top.
    void viewDidAppear();

    /// Loads page `page` of the current group and search (page 1 replaces the list).
    void getData();
    /// The row labels: "⌃ + 1" … for the first nine rows (as `numberFlags` says), then the bare numbers.
    [[nodiscard]] QString sortStringForRow(qsizetype row) const;

    /// Asks, as a sheet on the window, whether to delete the reply; the store deletes it on "Sure".
    void confirmDelete(const ReplyModel &reply);
    /// Deletes the reply; the lists reload through the change notification.
    void deleteReply(const ReplyModel &reply);
    /// Types the reply of the row into the application in front.
    void pasteRow(qsizetype row);
    /// Moves the reply of row `from` above row `to`, as one store transaction; when the store refuses, the
    /// list shows what is stored.
    void moveRow(qsizetype from, qsizetype to);
    /// The Find command: the keyboard into the search field.
    void performFindPanelAction();

    [[nodiscard]] ReplyHeadView *headView() const { return m_headView; }
    [[nodiscard]] ReplyTableView *tableView() const { return m_tableView; }
    [[nodiscard]] const QList<ReplyModel> &dataArr() const { return m_dataArr; }
    [[nodiscard]] const std::optional<ReplyGroupModel> &currentGroup() const { return m_currentGroup; }
    [[nodiscard]] QString searchTxt() const { return m_searchTxt; }
    [[nodiscard]] int page() const { return m_page; }

Q_SIGNALS:
    /// The add button: a new reply in this group (absent or the search pseudo-group: the editor chooses).
    void addReplyRequested(const std::optional<ReplyGroupModel> &group);
    /// The edit button or a card's edit: this reply, or none (the head bar's edit without a selection: the
    /// reply manager).
    void editReplyRequested(const std::optional<ReplyModel> &reply);
    /// The window came on screen (the manager closes then).
    void didAppear();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool handleKey(const InputEvent &event);
    void configureCard(ReplyContentView *card, qsizetype row);
    void loadMoreIfAtEnd();
    void searchChanged(const QString &text);
    void groupChanged(const ReplyGroupModel &group);
    void announceGroup();
    /// Gives `tab` the reply as its description, taking it from the tab that had one; none: no tab has one.
    void describeTab(ReplyGroupButton *tab, const QString &reply = {});
    void reloadLoadedPages();
    [[nodiscard]] Qt::Edges edgesAt(QPoint position) const;

    KXCacheTools &m_store;
    ReplyHeadView *m_headView = nullptr;
    ReplyTableView *m_tableView = nullptr;
    int m_page = 0;
    QList<ReplyModel> m_dataArr;
    bool m_loadMore = false;
    /// The last page came back short: there is nothing further to load.
    bool m_atEnd = false;
    /// Set while the search rebuilds the strip, whose group change must not load a second time.
    bool m_holdLoads = false;
    std::optional<ReplyGroupModel> m_currentGroup;
    QString m_searchTxt;
    /// The tab whose description tells of the row selected with it, since the group switched to it.
    QPointer<ReplyGroupButton> m_describedTab;
    /// What the first page in `m_dataArr` was read from: a showing keeps it while the store's revision, the
    /// group and the search are the same, and reads it again otherwise.
    struct FirstPage {
        KXCacheTools::Revision revision;
        qint64 groupID = 0;
        QString searchTxt;
        qsizetype rows = 0;
        bool atEnd = false;
    };
    std::optional<FirstPage> m_firstPage;
    [[nodiscard]] bool keepsFirstPage() const;
};

} // namespace velmora
