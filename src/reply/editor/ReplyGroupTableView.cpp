#include "reply/editor/ReplyGroupTableView.h"

#include "reply/picker/ReplyTableView.h"
#include "widgets/access/AccessibleRows.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace velmora {

ReplyGroupTableView::ReplyGroupTableView(QWidget *parent) : QListWidget(parent) {
    setAccessibleRowList(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropOverwriteMode(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

QStringList ReplyGroupTableView::mimeTypes() const {
    return {kDragType};
}

QMimeData *ReplyGroupTableView::mimeData(const QList<QListWidgetItem *> &items) const {
    if (items.isEmpty()) {
        return nullptr;
    }
    auto *data = new QMimeData;
    data->setData(kDragType, ReplyTableView::archivedRows(row(items.last())));
    return data;
}

Qt::DropActions ReplyGroupTableView::supportedDropActions() const {
    return Qt::MoveAction;
}

int ReplyGroupTableView::dropRowAt(QPoint position) const {
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) {
        return count();
    }
    const QRect rect = visualRect(index);
    return position.y() < rect.center().y() ? index.row() : index.row() + 1;
}

void ReplyGroupTableView::dragEnterEvent(QDragEnterEvent *event) {
    if (event->mimeData()->hasFormat(kDragType)) {
        QListWidget::dragEnterEvent(event);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ReplyGroupTableView::dragMoveEvent(QDragMoveEvent *event) {
    if (event->mimeData()->hasFormat(kDragType)) {
        QListWidget::dragMoveEvent(event);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ReplyGroupTableView::dropEvent(QDropEvent *event) {
    const std::optional<qsizetype> from = ReplyTableView::lastArchivedRow(event->mimeData()->data(kDragType));
    const int to = dropRowAt(event->position().toPoint());
    // Accepted without a move: the dragging side then removes nothing, and the owner decides what changes.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
    viewport()->update();
    if (from && *from >= 0 && *from < count()) {
        Q_EMIT rowDropped(int(*from), to);
    }
}

} // namespace velmora
