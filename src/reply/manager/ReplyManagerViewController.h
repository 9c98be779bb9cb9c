#pragma once

#include "reply/exchange/ExchangeOutcome.h"
#include "reply/picker/BaseViewController.h"
#include "reply/store/ReplyGroupModel.h"
#include "reply/store/ReplyModel.h"

#include <QList>

#include <optional>

class QPushButton;

namespace velmora {

class BackupEngine;
class KXCacheTools;
class ReplyContentView;
class ReplyManagerHeadView;
class ReplyTableView;
struct InputEvent;

/// The content of the reply manager: the group strip with the group-editor button, the replies of the chosen
/// group as cards with edit and delete buttons, a hundred at a time (the next hundred when scrolled to the
/// end), reordered by dragging, and the buttons that add a reply, import replies from a workbook and export
/// every reply to one. The list follows every change of replies or groups, also while the window is hidden.
class ReplyManagerViewController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr QSize kSize = QSize(500, 700);
    static constexpr int kRowHeight = 30;
    static inline const QString kDragType = QStringLiteral("NSPasteboardTypeReplyDragged");

    /// Over a store, exchanging workbooks through an engine on the same library.
    ReplyManagerViewController(KXCacheTools &store, BackupEngine &engine, QWidget *parent = nullptr);
    ~ReplyManagerViewController() override;

    /// Loads page `page` of the current group (page 1 replaces the list).
    void getData();
    void addReply();
    void editReply(const ReplyModel &reply);
    /// Deletes the reply from the row that holds it now; the lists reload.
    void deleteReply(const ReplyModel &reply);
    /// Moves the reply of row `from` above row `to`, as one store transaction; the other lists hear of it.
    /// When the store refuses, the list shows the stored order.
    void moveRow(qsizetype from, qsizetype to);
    /// The import question: import a workbook, download the template, or cancel.
    void importReplies();
    void exportReplies();

    /// The toast for how an exchange ended.
    void showOutcome(const ExchangeOutcome &outcome);

    [[nodiscard]] ReplyManagerHeadView *headView() const { return m_headView; }
    [[nodiscard]] ReplyTableView *tableView() const { return m_tableView; }
    [[nodiscard]] QPushButton *addBtn() const { return m_addBtn; }
    [[nodiscard]] QPushButton *importBtn() const { return m_importBtn; }
    [[nodiscard]] QPushButton *exportBtn() const { return m_exportBtn; }
    [[nodiscard]] const QList<ReplyModel> &dataArr() const { return m_dataArr; }
    [[nodiscard]] const std::optional<ReplyGroupModel> &currentGroup() const { return m_currentGroup; }
    [[nodiscard]] int page() const { return m_page; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void configureCard(ReplyContentView *card, qsizetype row);
    void loadMore();
    void reloadLoadedPages();
    bool handleKey(const InputEvent &event);
    void importWorkbook();
    void downloadTemplate();

    KXCacheTools &m_store;
    BackupEngine &m_engine;
    bool m_loadMore = false;
    int m_page = 0;
    ReplyManagerHeadView *m_headView = nullptr;
    ReplyTableView *m_tableView = nullptr;
    QPushButton *m_addBtn = nullptr;
    QPushButton *m_importBtn = nullptr;
    QPushButton *m_exportBtn = nullptr;
    QList<ReplyModel> m_dataArr;
    std::optional<ReplyGroupModel> m_currentGroup;
};

} // namespace velmora
