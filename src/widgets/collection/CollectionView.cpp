#include "widgets/collection/CollectionView.h"

#include "widgets/appearance/WidgetTheme.h"
#include "widgets/geometry/FrameStore.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <utility>

namespace velmora {

namespace {

/// The answers of a view that has no delegate.
CollectionViewDelegate &plainDelegate() {
    static CollectionViewDelegate delegate;
    return delegate;
}

IndexPathSet intersection(const IndexPathSet &a, const IndexPathSet &b) {
    IndexPathSet out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

IndexPathSet difference(const IndexPathSet &a, const IndexPathSet &b) {
    IndexPathSet out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

} // namespace

KXCollectionViewItem *CollectionViewDelegate::item(CollectionView &, IndexPath) {
    return new KXCollectionViewItem;
}

CollectionView::CollectionView(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCollectionViewLayout(nullptr);
}

CollectionView::~CollectionView() {
    clearContent();
}

void CollectionView::setCollectionViewLayout(CollectionViewLayout *layout) {
    if (m_layout && m_layout->parent() == this && m_layout != layout) {
        delete m_layout.data();
    }
    m_layout = layout != nullptr ? layout : new CollectionViewLayout;
    m_layout->setParent(this);
    connect(m_layout, &CollectionViewLayout::invalidated, this, &CollectionView::layoutItems);
    layoutItems();
}

void CollectionView::registerClass(ItemFactory factory, const QString &identifier) {
    m_itemClasses.emplace(identifier, std::move(factory));
}

void CollectionView::registerSupplementaryClass(ViewFactory factory, const QString &kind,
                                                const QString &identifier) {
    m_supplementaryClasses.emplace(kind + QLatin1Char('\n') + identifier, std::move(factory));
}

KXCollectionViewItem *CollectionView::makeItem(const QString &identifier, IndexPath path) {
    const ItemFactory factory = m_itemClasses.value(identifier);
    KXCollectionViewItem *made = factory ? factory() : nullptr;
    if (made == nullptr) {
        made = new KXCollectionViewItem;
    }
    made->setIndexPath(path);
    return made;
}

QWidget *CollectionView::makeSupplementaryView(const QString &kind, const QString &identifier, IndexPath) {
    const ViewFactory factory = m_supplementaryClasses.value(kind + QLatin1Char('\n') + identifier);
    return factory ? factory() : nullptr;
}

void CollectionView::clearContent() {
    // Out of the lists first: a view that goes from under the pointer is heard of while the items go.
    m_viewItems.clear();
    const std::vector<std::vector<KXCollectionViewItem *>> items = std::exchange(m_items, {});
    for (const auto &section : items) {
        for (KXCollectionViewItem *item : section) {
            delete item;
        }
    }
    for (const QPointer<QWidget> &view : m_headers + m_footers) {
        delete view.data();
    }
    m_headers.clear();
    m_footers.clear();
    m_selection.clear();
    m_anchor.reset();
    m_pressed.reset();
}

void CollectionView::reloadData() {
    clearContent();
    const QPointer<CollectionView> self(this);
    CollectionViewDelegate &d = m_delegate != nullptr ? *m_delegate : plainDelegate();
    const qint64 sections = std::max<qint64>(0, d.numberOfSections(*this));
    m_items.resize(static_cast<size_t>(sections));
    for (qint64 s = 0; s < sections && self; ++s) {
        const qint64 count = std::max<qint64>(0, d.numberOfItems(*this, s));
        for (qint64 i = 0; i < count && self; ++i) {
            KXCollectionViewItem *made = d.item(*this, {s, i});
            if (made == nullptr) {
                made = new KXCollectionViewItem;
            }
            made->setParent(this);
            made->setIndexPath({s, i});
            QWidget *view = made->view();
            view->setParent(this);
            // The pointer's coming and going over the view is the item's hover.
            view->installEventFilter(this);
            m_viewItems.insert(view, made);
            view->show();
            m_items[static_cast<size_t>(s)].push_back(made);
        }
    }
    if (!self) {
        return;
    }
    m_frames = m_layout->frames(*this);
    for (qint64 s = 0; s < sections; ++s) {
        const auto supplementary = [&](const QString &kind, const QList<QRectF> &frames) -> QWidget * {
            if (frames.value(s).isEmpty()) {
                return nullptr;
            }
            QWidget *view = d.supplementaryView(*this, kind, {s, 0});
            if (view != nullptr) {
                view->setParent(this);
                view->show();
            }
            return view;
        };
        m_headers << supplementary(kSectionHeader, m_frames.headers);
        m_footers << supplementary(kSectionFooter, m_frames.footers);
    }
    layoutItems();
}

qint64 CollectionView::numberOfItems(qint64 section) const {
    if (section < 0 || section >= numberOfSections()) {
        return 0;
    }
    return static_cast<qint64>(m_items[static_cast<size_t>(section)].size());
}

KXCollectionViewItem *CollectionView::item(IndexPath path) const {
    if (path.item < 0 || path.item >= numberOfItems(path.section)) {
        return nullptr;
    }
    return m_items[static_cast<size_t>(path.section)][static_cast<size_t>(path.item)];
}

QRectF CollectionView::frameForItem(IndexPath path) const {
    return m_frames.item(path);
}

QWidget *CollectionView::supplementaryView(const QString &kind, qint64 section) const {
    const QList<QPointer<QWidget>> &views = kind == kSectionHeader ? m_headers : m_footers;
    return section >= 0 && section < views.size() ? views[section].data() : nullptr;
}

std::optional<IndexPath> CollectionView::indexPathForItem(QPointF point) const {
    for (qint64 s = 0; s < numberOfSections(); ++s) {
        for (qint64 i = 0; i < numberOfItems(s); ++i) {
            if (m_frames.item({s, i}).contains(point)) {
                return IndexPath{s, i};
            }
        }
    }
    return std::nullopt;
}

QSizeF CollectionView::visibleSize() const {
    return parentWidget() != nullptr ? QSizeF(parentWidget()->size()) : QSizeF(size());
}

void CollectionView::layoutItems() {
    if (m_inLayout || m_layout == nullptr) {
        return;
    }
    m_inLayout = true;
    m_frames = m_layout->frames(*this);
    for (qint64 s = 0; s < numberOfSections(); ++s) {
        for (qint64 i = 0; i < numberOfItems(s); ++i) {
            FrameStore::setFrame(item({s, i})->view(), m_frames.item({s, i}));
        }
        if (QWidget *header = supplementaryView(kSectionHeader, s)) {
            FrameStore::setFrame(header, m_frames.headers.value(s));
        }
        if (QWidget *footer = supplementaryView(kSectionFooter, s)) {
            FrameStore::setFrame(footer, m_frames.footers.value(s));
        }
    }
    // At least as large as what shows, so that a click on the empty part lands here too.
    const QSizeF visible = visibleSize();
    resize(std::max(m_frames.contentSize.width(), visible.width()),
           std::max(m_frames.contentSize.height(), visible.height()));
    m_inLayout = false;
}

bool CollectionView::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange) {
        if (m_watchedParent) {
            m_watchedParent->removeEventFilter(this);
        }
        m_watchedParent = parentWidget();
        if (m_watchedParent) {
            m_watchedParent->installEventFilter(this);
        }
        layoutItems();
    }
    return handled;
}

bool CollectionView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_watchedParent && event->type() == QEvent::Resize) {
        layoutItems();
    } else if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (KXCollectionViewItem *hovered = itemWithView(watched)) {
            hovered->setHovered(event->type() == QEvent::Enter);
        }
    }
    return false;
}

KXCollectionViewItem *CollectionView::itemWithView(const QObject *view) const {
    return m_viewItems.value(view, nullptr);
}

void CollectionView::setBackgroundColors(QList<ThemeColor> colors) {
    m_backgroundColors = std::move(colors);
    update();
}

void CollectionView::paintEvent(QPaintEvent *) {
    if (m_backgroundColors.isEmpty()) {
        return;
    }
    const QColor colour = WidgetTheme::share().resolve(m_backgroundColors.first(), this);
    if (colour.alpha() > 0) {
        QPainter(this).fillRect(rect(), colour);
    }
}

void CollectionView::selectItems(const IndexPathSet &paths) {
    IndexPathSet valid;
    for (const IndexPath &p : paths) {
        if (item(p) != nullptr) {
            valid.insert(p);
        }
    }
    if (!m_multiple && valid.size() > 1) {
        valid = {*valid.begin()};
    }
    if (!m_multiple) {
        applySelection(difference(m_selection, valid), false);
    }
    applySelection(valid, true);
}

void CollectionView::deselectItems(const IndexPathSet &paths) {
    applySelection(intersection(paths, m_selection), false);
}

void CollectionView::deselectAll() {
    applySelection(m_selection, false);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, as it may be the selection the loop changes
void CollectionView::applySelection(IndexPathSet paths, bool selected) {
    for (const IndexPath &p : paths) {
        KXCollectionViewItem *it = item(p);
        if (it == nullptr) {
            continue;
        }
        if (selected) {
            m_selection.insert(p);
            m_anchor = p;
        } else {
            m_selection.erase(p);
        }
        it->setSelected(selected);
    }
}

void CollectionView::userSelect(const IndexPathSet &wanted) {
    if (wanted.empty() && !m_allowsEmpty) {
        return;
    }
    const QPointer<CollectionView> self(this);
    CollectionViewDelegate &d = m_delegate != nullptr ? *m_delegate : plainDelegate();
    const IndexPathSet leaving = difference(m_selection, wanted);
    const IndexPathSet coming = difference(wanted, m_selection);
    if (!leaving.empty()) {
        const IndexPathSet allowed = intersection(d.shouldDeselect(*this, leaving), leaving);
        if (!self) {
            return;
        }
        applySelection(allowed, false);
        if (!allowed.empty()) {
            d.didDeselect(*this, allowed);
            if (!self) {
                return;
            }
        }
    }
    if (!coming.empty()) {
        IndexPathSet allowed = d.shouldSelect(*this, coming);
        if (!self) {
            return;
        }
        for (auto it = allowed.begin(); it != allowed.end();) {
            it = item(*it) == nullptr ? allowed.erase(it) : std::next(it);
        }
        if (!m_multiple && allowed.size() > 1) {
            allowed = {*allowed.begin()};
        }
        if (!m_multiple && !allowed.empty()) {
            applySelection(difference(m_selection, allowed), false);
        }
        applySelection(allowed, true);
        if (!allowed.empty()) {
            d.didSelect(*this, allowed);
        }
    }
}

void CollectionView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const std::optional<IndexPath> path = indexPathForItem(event->position());
    m_pressed = path;
    m_pressAt = event->position().toPoint();
    if (!m_selectable) {
        return;
    }
    // Command is Ctrl on this desktop.
    const bool toggle = m_multiple && event->modifiers().testFlag(Qt::ControlModifier);
    const bool extend = m_multiple && event->modifiers().testFlag(Qt::ShiftModifier) && m_anchor;
    if (!path) {
        if (!toggle && !extend) {
            userSelect({});
        }
        return;
    }
    IndexPathSet wanted = m_selection;
    if (toggle) {
        if (wanted.contains(*path)) {
            wanted.erase(*path);
        } else {
            wanted.insert(*path);
        }
    } else if (extend) {
        const IndexPath from = std::min(*m_anchor, *path);
        const IndexPath to = std::max(*m_anchor, *path);
        for (qint64 s = from.section; s <= to.section; ++s) {
            for (qint64 i = 0; i < numberOfItems(s); ++i) {
                if (IndexPath{s, i} >= from && IndexPath{s, i} <= to) {
                    wanted.insert({s, i});
                }
            }
        }
    } else {
        wanted = {*path};
    }
    userSelect(wanted);
}

void CollectionView::mouseMoveEvent(QMouseEvent *event) {
    if (m_pressed && event->buttons().testFlag(Qt::LeftButton) &&
        (event->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        startDrag(event);
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void CollectionView::mouseReleaseEvent(QMouseEvent *event) {
    m_pressed.reset();
    QWidget::mouseReleaseEvent(event);
}

void CollectionView::startDrag(QMouseEvent *event) {
    const IndexPath path = *m_pressed;
    m_pressed.reset();
    CollectionViewDelegate &d = m_delegate != nullptr ? *m_delegate : plainDelegate();
    const QPointer<CollectionView> self(this);
    if (!d.canDrag(*this, {path}, *event) || !self) {
        return;
    }
    QMimeData *data = d.pasteboardWriter(*this, path);
    if (data == nullptr || !self) {
        delete data;
        return;
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    if (KXCollectionViewItem *dragged = item(path)) {
        drag->setPixmap(dragged->view()->grab());
        drag->setHotSpot(m_pressAt - dragged->view()->pos());
    }
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void CollectionView::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (!m_selectable ||
        (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)) {
        QWidget::keyPressEvent(event);
        return;
    }
    std::optional<IndexPath> next;
    if (!m_anchor || item(*m_anchor) == nullptr) {
        // Nothing chosen yet: the first item.
        for (qint64 s = 0; s < numberOfSections() && !next; ++s) {
            if (numberOfItems(s) > 0) {
                next = IndexPath{s, 0};
            }
        }
    } else {
        next = neighbour(*m_anchor, key);
    }
    if (next) {
        userSelect({*next});
    }
}

std::optional<IndexPath> CollectionView::neighbour(IndexPath from, int key) const {
    const QPointF origin = m_frames.item(from).center();
    std::optional<IndexPath> best;
    double bestDistance = 0;
    for (qint64 s = 0; s < numberOfSections(); ++s) {
        for (qint64 i = 0; i < numberOfItems(s); ++i) {
            const QPointF d = m_frames.item({s, i}).center() - origin;
            // Only what lies that way, nearer along the way than across it.
            const double along = key == Qt::Key_Left    ? -d.x()
                                 : key == Qt::Key_Right ? d.x()
                                 : key == Qt::Key_Up    ? -d.y()
                                                        : d.y();
            const double across =
                key == Qt::Key_Left || key == Qt::Key_Right ? std::abs(d.y()) : std::abs(d.x());
            if (along <= 0.5) {
                continue;
            }
            const double distance = along + 2 * across;
            if (!best || distance < bestDistance) {
                best = IndexPath{s, i};
                bestDistance = distance;
            }
        }
    }
    return best;
}

void CollectionView::registerForDraggedTypes(const QStringList &types) {
    m_draggedTypes = types;
    setAcceptDrops(!types.isEmpty());
}

bool CollectionView::takesDrag(const QMimeData *data) const {
    if (data == nullptr) {
        return false;
    }
    return std::any_of(m_draggedTypes.begin(), m_draggedTypes.end(),
                       [data](const QString &type) { return data->hasFormat(type); });
}

std::optional<std::pair<IndexPath, DropOperation>> CollectionView::dropPlace(QPointF point) const {
    if (const std::optional<IndexPath> on = indexPathForItem(point)) {
        return std::pair{*on, DropOperation::On};
    }
    // In a gap: before the nearest item, or after it when the point is past its middle.
    std::optional<IndexPath> nearest;
    double best = 0;
    for (qint64 s = 0; s < numberOfSections(); ++s) {
        for (qint64 i = 0; i < numberOfItems(s); ++i) {
            const QPointF d = m_frames.item({s, i}).center() - point;
            const double distance = d.x() * d.x() + d.y() * d.y();
            if (!nearest || distance < best) {
                nearest = IndexPath{s, i};
                best = distance;
            }
        }
    }
    if (!nearest) {
        return std::pair{IndexPath{0, 0}, DropOperation::Before};
    }
    const QRectF frame = m_frames.item(*nearest);
    const auto *flow = qobject_cast<const CollectionViewFlowLayout *>(m_layout.data());
    const bool sideways =
        flow == nullptr || flow->scrollDirection() == CollectionViewFlowLayout::ScrollDirection::Vertical;
    const bool past = sideways ? point.x() > frame.center().x() : point.y() > frame.center().y();
    return std::pair{IndexPath{nearest->section, nearest->item + (past ? 1 : 0)}, DropOperation::Before};
}

void CollectionView::dragEnterEvent(QDragEnterEvent *event) {
    if (takesDrag(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

std::optional<std::pair<IndexPath, DropOperation>> CollectionView::validatedDrop(QDropEvent *event,
                                                                                 Qt::DropActions *allowed) {
    const auto place = dropPlace(event->position());
    if (!place || !takesDrag(event->mimeData())) {
        return std::nullopt;
    }
    CollectionViewDelegate &d = m_delegate != nullptr ? *m_delegate : plainDelegate();
    IndexPath path = place->first;
    DropOperation operation = place->second;
    *allowed = d.validateDrop(*this, *event, path, operation);
    if (*allowed == Qt::IgnoreAction) {
        return std::nullopt;
    }
    return std::pair{path, operation};
}

void CollectionView::dragMoveEvent(QDragMoveEvent *event) {
    Qt::DropActions allowed;
    if (!validatedDrop(event, &allowed)) {
        event->ignore();
        return;
    }
    const Qt::DropAction fallback = allowed.testFlag(Qt::MoveAction) ? Qt::MoveAction : Qt::CopyAction;
    event->setDropAction(allowed.testFlag(event->proposedAction()) ? event->proposedAction() : fallback);
    event->accept();
}

void CollectionView::dropEvent(QDropEvent *event) {
    const QPointer<CollectionView> self(this);
    Qt::DropActions allowed;
    const auto place = validatedDrop(event, &allowed);
    CollectionViewDelegate &d = m_delegate != nullptr ? *m_delegate : plainDelegate();
    if (self && place && d.acceptDrop(*this, *event, place->first, place->second)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

} // namespace velmora
