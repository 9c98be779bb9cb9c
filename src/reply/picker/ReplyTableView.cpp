#include "reply/picker/ReplyTableView.h"

#include "foundation/localization/Localization.h"
#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/KeyedArchiver.h"
#include "reply/picker/ReplyContentView.h"
#include "reply/picker/ReplyListAccessible.h"
#include "reply/picker/ReplyPreview.h"
#include "reply/picker/ReplyRowView.h"
#include "widgets/access/AccessibleControl.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

namespace velmora {

namespace {

const QString kIndexSetClass = QStringLiteral("NSIndexSet");
// Within this distance of the top or bottom a drag scrolls the list.
constexpr int kAutoScrollMargin = 14;

} // namespace

ReplyTableView::ReplyTableView(QWidget *parent) : QAbstractScrollArea(parent) {
    installReplyListAccessible();
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setAcceptDrops(true);
    setAccessibleName(KXLocalizedString(QStringLiteral("Replies")));
    // A slim bar that keeps to the window's look in light and dark.
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 10px; background: transparent; margin: 2px 2px 2px 0; }"
        "QScrollBar::handle:vertical { background: rgba(128, 128, 128, 110); border-radius: 3px; min-height: "
        "28px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        const QScrollBar *bar = verticalScrollBar();
        if (bar->maximum() > 0 && bar->sliderPosition() >= bar->maximum()) {
            Q_EMIT scrolledToEnd();
        }
    });
    m_dropIndicator = new QWidget(viewport());
    m_dropIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dropIndicator->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;")
                                       .arg(ReplyPreview::kAccent.name(QColor::HexRgb)));
    m_dropIndicator->hide();
}

ReplyTableView::~ReplyTableView() = default;

void ReplyTableView::setRowHeight(int height) {
    m_rowHeight = std::max(1, height);
    updateScrollRange();
    layoutRows(true);
}

void ReplyTableView::reloadData(qsizetype rows) {
    m_rows = std::max<qsizetype>(0, rows);
    if (m_selected >= m_rows) {
        m_selected = -1;
    }
    updateScrollRange();
    layoutRows(true);
}

void ReplyTableView::selectRow(qsizetype row) {
    const qsizetype wanted = row >= 0 && row < m_rows ? row : -1;
    if (wanted == m_selected) {
        return;
    }
    m_selected = wanted;
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        it.value()->setSelected(it.key() == m_selected);
    }
    // The keyboard stays on the list: a screen reader learns of the new row as of a move of the focus.
    if (m_selected >= 0 && hasFocus()) {
        notifyAccessibleFocus(this, static_cast<int>(std::min<qsizetype>(m_selected, INT_MAX)));
    }
    Q_EMIT selectionChanged(m_selected);
}

void ReplyTableView::scrollRowToVisible(qsizetype row) {
    if (row < 0 || row >= m_rows) {
        return;
    }
    QScrollBar *bar = verticalScrollBar();
    const qint64 top = row * m_rowHeight;
    const qint64 bottom = top + m_rowHeight;
    if (top < bar->value()) {
        bar->setValue(static_cast<int>(top));
    } else if (bottom > bar->value() + viewport()->height()) {
        bar->setValue(static_cast<int>(bottom - viewport()->height()));
    }
}

void ReplyTableView::scrollToTop() {
    verticalScrollBar()->setValue(0);
}

qsizetype ReplyTableView::rowAt(QPoint viewportPosition) const {
    if (viewportPosition.y() < 0 || viewportPosition.x() < 0 || viewportPosition.x() >= viewport()->width()) {
        return -1;
    }
    const qint64 y = viewportPosition.y() + verticalScrollBar()->value();
    const qsizetype row = y / m_rowHeight;
    return row < m_rows ? row : -1;
}

qsizetype ReplyTableView::dropRowAt(QPoint viewportPosition) const {
    const qint64 y = viewportPosition.y() + verticalScrollBar()->value();
    return std::clamp<qsizetype>((y + m_rowHeight / 2) / m_rowHeight, 0, m_rows);
}

QRect ReplyTableView::rectOfRow(qsizetype row) const {
    return {0, static_cast<int>(row * m_rowHeight - verticalScrollBar()->value()), viewport()->width(),
            m_rowHeight};
}

ReplyRowView *ReplyTableView::rowView(qsizetype row) const {
    return m_visible.value(row, nullptr);
}

qsizetype ReplyTableView::rowOf(const QWidget *widget) const {
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        if (it.value() == widget || it.value()->isAncestorOf(widget)) {
            return it.key();
        }
    }
    return -1;
}

ReplyContentView *ReplyTableView::cardForRow(qsizetype row) const {
    if (row < 0 || row >= m_rows) {
        return nullptr;
    }
    if (const ReplyRowView *view = rowView(row)) {
        return view->card();
    }
    if (m_reader == nullptr) {
        m_reader = m_maker ? m_maker() : new ReplyContentView;
        m_reader->setParent(const_cast<ReplyTableView *>(this));
        m_reader->hide();
    }
    if (m_configurer) {
        m_configurer(m_reader, row);
    }
    return m_reader;
}

ReplyTableView *ReplyTableView::tableOf(const QWidget *widget) {
    for (QWidget *above = widget != nullptr ? widget->parentWidget() : nullptr; above != nullptr;
         above = above->parentWidget()) {
        if (auto *table = qobject_cast<ReplyTableView *>(above)) {
            return table;
        }
    }
    return nullptr;
}

void ReplyTableView::updateScrollRange() {
    QScrollBar *bar = verticalScrollBar();
    const qint64 content = m_rows * m_rowHeight;
    bar->setRange(0, static_cast<int>(std::max<qint64>(0, content - viewport()->height())));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(m_rowHeight);
}

void ReplyTableView::layoutRows(bool refill) {
    const int top = verticalScrollBar()->value();
    const int height = viewport()->height();
    const qsizetype first = top / m_rowHeight;
    const qsizetype last = std::min<qsizetype>(m_rows - 1, (top + std::max(0, height - 1)) / m_rowHeight);
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (it.key() < first || it.key() > last) {
            it.value()->hide();
            m_spare.append(it.value());
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    for (qsizetype row = first; row <= last; ++row) {
        ReplyRowView *view = m_visible.value(row, nullptr);
        const bool fresh = view == nullptr;
        if (fresh) {
            if (!m_spare.isEmpty()) {
                view = m_spare.takeLast();
            } else {
                ReplyContentView *card = m_maker ? m_maker() : new ReplyContentView;
                view = new ReplyRowView(card, viewport());
            }
            m_visible.insert(row, view);
        }
        if ((fresh || refill) && m_configurer) {
            m_configurer(view->card(), row);
        }
        view->setSelected(row == m_selected);
        view->setGeometry(rectOfRow(row));
        view->show();
    }
    if (m_dropIndicator->isVisible()) {
        m_dropIndicator->raise();
    }
}

void ReplyTableView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    layoutRows(false);
}

void ReplyTableView::scrollContentsBy(int, int) {
    layoutRows(false);
}

void ReplyTableView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const qsizetype row = rowAt(event->position().toPoint());
    selectRow(row);
    m_pressAt = event->position().toPoint();
    m_pressedRow = row;
    event->accept();
}

void ReplyTableView::mouseMoveEvent(QMouseEvent *event) {
    if (!(event->buttons() & Qt::LeftButton) || !m_pressAt || m_pressedRow < 0 || m_dragType.isEmpty()) {
        return;
    }
    if ((event->position().toPoint() - *m_pressAt).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    const qsizetype row = m_pressedRow;
    m_pressAt.reset();
    m_pressedRow = -1;
    startDrag(row);
}

void ReplyTableView::mouseReleaseEvent(QMouseEvent *event) {
    m_pressAt.reset();
    m_pressedRow = -1;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void ReplyTableView::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const qsizetype row = rowAt(event->position().toPoint());
    if (row >= 0 && m_selected >= 0) {
        Q_EMIT doubleClicked(row);
    }
    event->accept();
}

QByteArray ReplyTableView::archivedRows(qsizetype row) {
    ArchiveObject set(kIndexSetClass);
    set.encodeInteger(QStringLiteral("NSRangeCount"), 1);
    set.encodeInteger(QStringLiteral("NSLocation"), row);
    set.encodeInteger(QStringLiteral("NSLength"), 1);
    return KeyedArchiver::archive(set);
}

std::optional<qsizetype> ReplyTableView::lastArchivedRow(const QByteArray &bytes) {
    const std::optional<ArchiveReader> set = ArchiveReader::open(bytes, kIndexSetClass);
    if (!set) {
        return std::nullopt;
    }
    const std::optional<qint64> location = set->decodeInteger(QStringLiteral("NSLocation"));
    const std::optional<qint64> length = set->decodeInteger(QStringLiteral("NSLength"));
    if (!set->ok() || !location || !length || *location < 0 || *length < 1 || *length > (1LL << 40)) {
        return std::nullopt;
    }
    return *location + *length - 1;
}

void ReplyTableView::startDrag(qsizetype row) {
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setData(m_dragType, archivedRows(row));
    drag->setMimeData(data);
    if (ReplyRowView *view = rowView(row)) {
        const QPixmap picture = view->grab();
        drag->setPixmap(picture);
        drag->setHotSpot(view->mapFromGlobal(QCursor::pos()));
    }
    drag->exec(Qt::MoveAction);
    showDropIndicator(std::nullopt);
}

void ReplyTableView::showDropIndicator(std::optional<qsizetype> row) {
    if (!row) {
        m_dropIndicator->hide();
        return;
    }
    const int y = static_cast<int>(*row * m_rowHeight - verticalScrollBar()->value());
    m_dropIndicator->setGeometry(8, std::max(0, y - 1), std::max(0, viewport()->width() - 16), 2);
    m_dropIndicator->show();
    m_dropIndicator->raise();
}

void ReplyTableView::dragEnterEvent(QDragEnterEvent *event) {
    // Only our own rows: a drop from elsewhere could name rows that mean nothing here.
    if (!m_dragType.isEmpty() && event->source() == this && event->mimeData()->hasFormat(m_dragType)) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void ReplyTableView::dragMoveEvent(QDragMoveEvent *event) {
    if (event->source() != this) {
        event->ignore();
        return;
    }
    const QPoint position = event->position().toPoint();
    QScrollBar *bar = verticalScrollBar();
    if (position.y() < kAutoScrollMargin) {
        bar->setValue(bar->value() - m_rowHeight / 3);
    } else if (position.y() > viewport()->height() - kAutoScrollMargin) {
        bar->setValue(bar->value() + m_rowHeight / 3);
    }
    showDropIndicator(dropRowAt(position));
    event->acceptProposedAction();
}

void ReplyTableView::dragLeaveEvent(QDragLeaveEvent *event) {
    showDropIndicator(std::nullopt);
    QAbstractScrollArea::dragLeaveEvent(event);
}

void ReplyTableView::dropEvent(QDropEvent *event) {
    showDropIndicator(std::nullopt);
    if (event->source() != this) {
        event->ignore();
        return;
    }
    const std::optional<qsizetype> from = lastArchivedRow(event->mimeData()->data(m_dragType));
    if (!from || *from >= m_rows) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT rowDropped(*from, dropRowAt(event->position().toPoint()));
}

} // namespace velmora
