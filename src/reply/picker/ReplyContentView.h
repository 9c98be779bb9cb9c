#pragma once

#include "reply/store/ReplyModel.h"

#include <QWidget>

#include <functional>

class QMenu;

namespace velmora {

class KXCTextField;
class KXCacheTools;
class PlainButton;

/// One reply as a one-line card in a list row. In the quick-reply list (the send mode) it has a send button,
/// a copy-only button and the row's shortcut label before the preview; in the manager (`editable`) the
/// selected card shows edit and delete buttons instead. The card shows the reply its owner gives it and
/// hands edit and delete requests back through two handlers; sending and copying it does itself.
///
/// A card is light: the preview is drawn from the text alone (a picture shows as a marker, its bytes are
/// never decoded), and the list reuses cards for the rows that come into view.
class ReplyContentView : public QWidget {
    Q_OBJECT
public:
    using ReplyHandler = std::function<void(const ReplyModel &reply)>;

    explicit ReplyContentView(QWidget *parent = nullptr);
    ~ReplyContentView() override;

    /// Shows the reply: the preview and its tool tip are built again.
    void setModel(const ReplyModel &model);
    [[nodiscard]] const ReplyModel &model() const { return m_model; }
    /// The shortcut label's text.
    void setSort(const QString &sort);
    [[nodiscard]] QString sort() const { return m_sort; }
    /// The manager's mode: no send, copy or label; edit and delete on the selected card.
    void setEditable(bool editable);
    [[nodiscard]] bool editable() const { return m_editable; }
    void setSelect(bool select);
    [[nodiscard]] bool select() const { return m_select; }

    /// Where a listed reply's pictures are read when it is sent or copied; without one it goes as it is.
    void setStore(const KXCacheTools *store) { m_store = store; }

    void setEditHandler(ReplyHandler handler) { m_editHandler = std::move(handler); }
    void setDeleteHandler(ReplyHandler handler) { m_deleteHandler = std::move(handler); }

    /// Asks the owner to edit, or to delete, the reply; nothing without a handler.
    void edit();
    void remove();
    /// The reply with its pictures, for sending or copying.
    [[nodiscard]] ReplyModel wholeModel() const;
    /// Types the reply into the application in front, then Return there (the send button).
    void send();
    /// Puts the reply on the clipboard only (the copy button).
    void copyOnly();

    /// The context menu, made anew for each request: "Edit" and "Delete".
    [[nodiscard]] QMenu *menu();

    [[nodiscard]] PlainButton *replyBtn() const { return m_replyBtn; }
    [[nodiscard]] PlainButton *copBtn() const { return m_copBtn; }
    [[nodiscard]] PlainButton *editBtn() const { return m_editBtn; }
    [[nodiscard]] PlainButton *delBtn() const { return m_delBtn; }
    [[nodiscard]] KXCTextField *textLabel() const { return m_textLabel; }
    [[nodiscard]] KXCTextField *sortLabel() const { return m_sortLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void applyVisibility();
    void layoutSubviews();

    bool m_editable = false;
    bool m_select = false;
    ReplyModel m_model;
    const KXCacheTools *m_store = nullptr;
    QString m_sort;
    ReplyHandler m_editHandler;
    ReplyHandler m_deleteHandler;
    PlainButton *m_replyBtn = nullptr;
    PlainButton *m_copBtn = nullptr;
    KXCTextField *m_textLabel = nullptr;
    KXCTextField *m_sortLabel = nullptr;
    PlainButton *m_editBtn = nullptr;
    PlainButton *m_delBtn = nullptr;
};

} // namespace velmora
