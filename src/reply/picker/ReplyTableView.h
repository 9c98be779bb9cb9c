#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>

namespace velmora {

class ReplyContentView;
class ReplyRowView;

/// The one-column list of reply cards of the reply windows: rows of a fixed height, one selected row at
/// most, double-clicks, and reordering by dragging a row. Only the rows in view have widgets, and those are
/// reused as rows scroll past, so a page of a hundred replies costs a dozen cards.
///
/// The owner says how many rows there are (`reloadData`) and fills a card for a row (`setCardConfigurer`);
/// the table asks again for every row that comes into view.
class ReplyTableView : public QAbstractScrollArea {
    Q_OBJECT
public:
    using CardMaker = std::function<ReplyContentView *()>;
    using CardConfigurer = std::function<void(ReplyContentView *card, qsizetype row)>;

    explicit ReplyTableView(QWidget *parent = nullptr);
    ~ReplyTableView() override;

    void setRowHeight(int height);
    [[nodiscard]] int rowHeight() const { return m_rowHeight; }
    /// How a new card is made (a plain one by default) and how a card shows a row.
    void setCardMaker(CardMaker maker) { m_maker = std::move(maker); }
    void setCardConfigurer(CardConfigurer configurer) { m_configurer = std::move(configurer); }

    /// The list now has this many rows; every card in view is filled again. The selection stays when its row
    /// still exists.
    void reloadData(qsizetype rows);
    [[nodiscard]] qsizetype numberOfRows() const { return m_rows; }

    /// The selected row, -1 when none.
    [[nodiscard]] qsizetype selectedRow() const { return m_selected; }
    /// Selects the row alone (replacing the selection); a row outside the list deselects.
    void selectRow(qsizetype row);
    void deselectAll() { selectRow(-1); }

    void scrollRowToVisible(qsizetype row);
    void scrollToTop();

    /// The row under a point of the viewport, -1 outside the rows.
    [[nodiscard]] qsizetype rowAt(QPoint viewportPosition) const;
    /// Where a row stands in the viewport.
    [[nodiscard]] QRect rectOfRow(qsizetype row) const;
    /// The row's widget while the row is in view, else null.
    [[nodiscard]] ReplyRowView *rowView(qsizetype row) const;
    /// The row in view whose widget is, or holds, this widget; -1 for none.
    [[nodiscard]] qsizetype rowOf(const QWidget *widget) const;
    /// The card that shows the row: its own while the row is in view, else a hidden one filled for it, to be
    /// read (a screen reader asks for rows out of view as well). Null outside the list.
    [[nodiscard]] ReplyContentView *cardForRow(qsizetype row) const;
    /// The list that this widget stands in, if any.
    [[nodiscard]] static ReplyTableView *tableOf(const QWidget *widget);

    /// Rows can be dragged to another place of this list; the drag carries the keyed archive of the dragged
    /// row's index set under this type. Empty: no dragging.
    void setDragType(const QString &type) { m_dragType = type; }
    [[nodiscard]] static QByteArray archivedRows(qsizetype row);
    /// The last index of an archived index set; absent for anything else.
    [[nodiscard]] static std::optional<qsizetype> lastArchivedRow(const QByteArray &bytes);
    /// Where a drop at a point of the viewport lands: above this row (the row count: below the last).
    [[nodiscard]] qsizetype dropRowAt(QPoint viewportPosition) const;

Q_SIGNALS:
    void doubleClicked(qsizetype row);
    void selectionChanged(qsizetype row);
    /// The user scrolled to the end of the list (not a scroll made by the program).
    void scrolledToEnd();
    /// The row `from` was dropped above the row `to` (which may be the row count).
    void rowDropped(qsizetype from, qsizetype to);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void updateScrollRange();
    void layoutRows(bool refill);
    void startDrag(qsizetype row);
    void showDropIndicator(std::optional<qsizetype> row);

    int m_rowHeight = 30;
    qsizetype m_rows = 0;
    qsizetype m_selected = -1;
    CardMaker m_maker;
    CardConfigurer m_configurer;
    QHash<qsizetype, ReplyRowView *> m_visible;
    QList<ReplyRowView *> m_spare;
    mutable ReplyContentView *m_reader = nullptr;
    QString m_dragType;
    std::optional<QPoint> m_pressAt;
    qsizetype m_pressedRow = -1;
    QWidget *m_dropIndicator = nullptr;
};

} // namespace velmora
