#pragma once

#include <QListWidget>

namespace velmora {

/// The group editor's list: one row per group, reordered by dragging a row. The drag carries the keyed
/// archive of the dragged row's index set under kDragType; a drop reports where the row should go and moves
/// nothing itself, so the list changes only once the store has taken the new order.
class ReplyGroupTableView : public QListWidget {
    Q_OBJECT
public:
    static inline const QString kDragType = QStringLiteral("NSPasteboardTypeReplyGroupDragged");

    explicit ReplyGroupTableView(QWidget *parent = nullptr);

    /// Where a drop at a point of the viewport lands: above this row (the row count: below the last).
    [[nodiscard]] int dropRowAt(QPoint position) const;

Q_SIGNALS:
    /// The row `from` was dropped above the row `to` (which may be the row count).
    void rowDropped(int from, int to);

protected:
    [[nodiscard]] QStringList mimeTypes() const override;
    [[nodiscard]] QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
    [[nodiscard]] Qt::DropActions supportedDropActions() const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace velmora
