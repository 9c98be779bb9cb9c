#include "widgets/collection/KXCollectionView.h"

#include <QScrollBar>

namespace velmora {

namespace {

const CollectionViewFlowLayout *asFlow(const CollectionViewLayout &layout) {
    return qobject_cast<const CollectionViewFlowLayout *>(&layout);
}

/// The handler's answer; without a handler, the flow layout's own value, and zero for any other layout.
template <class Value, class Handler, class Own>
std::optional<Value> flowAnswer(const Handler &handler, const CollectionViewLayout &layout, Own own,
                                auto &&...arguments) {
    if (handler) {
        return handler(arguments...);
    }
    const CollectionViewFlowLayout *flow = asFlow(layout);
    return flow != nullptr ? Value((flow->*own)()) : Value();
}

/// Runs a handler that reports an event, from a copy: it may replace itself or delete the wrapper.
template <class Handler, class... Arguments> void tell(const Handler &handler, Arguments &&...arguments) {
    if (handler) {
        const Handler copy = handler;
        copy(std::forward<Arguments>(arguments)...);
    }
}

} // namespace

KXCollectionView::KXCollectionView(CollectionViewLayout *layout, QWidget *parent)
    : QWidget(parent), m_scrollView(new KXOverlayScrollView(this)), m_collectionView(new CollectionView),
      m_clipView(m_scrollView->clipView()), m_ownCollectionView(m_collectionView) {
    m_scrollView->setWidget(m_collectionView);
    // A scroll area makes its content fill its background; this list paints its own background colours.
    m_collectionView->setAutoFillBackground(false);
    m_collectionView->setDelegate(this);
    m_collectionView->setAllowsMultipleSelection(false);
    m_collectionView->setAllowsEmptySelection(true);
    m_collectionView->setSelectable(true);
    m_collectionView->setBackgroundColors({QColor(0, 0, 0, 0)});
    m_collectionView->setCollectionViewLayout(layout);
    // Every scroll, by wheel, bar, key or code, moves one of the two bars.
    connect(m_scrollView->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &KXCollectionView::scrolled);
    connect(m_scrollView->verticalScrollBar(), &QScrollBar::valueChanged, this, &KXCollectionView::scrolled);
}

KXCollectionView::~KXCollectionView() {
    // The list asks no more questions of a wrapper that is going.
    m_ownCollectionView->setDelegate(nullptr);
    if (m_collectionView != nullptr && m_collectionView->delegate() == this)
        m_collectionView->setDelegate(nullptr);
}

void KXCollectionView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (m_scrollView != nullptr)
        m_scrollView->setGeometry(rect());
}

void KXCollectionView::scrolled() {
    tell(m_scrollHandler, m_scrollView, m_collectionView);
}

qint64 KXCollectionView::numberOfSections(CollectionView &cv) {
    return m_numberOfSectionsHandler ? m_numberOfSectionsHandler(&cv) : 1;
}

qint64 KXCollectionView::numberOfItems(CollectionView &cv, qint64 section) {
    return m_numberOfItemsHandler ? m_numberOfItemsHandler(&cv, section) : 0;
}

KXCollectionViewItem *KXCollectionView::item(CollectionView &cv, IndexPath path) {
    KXCollectionViewItem *made = m_itemHandler ? m_itemHandler(&cv, path) : nullptr;
    return made != nullptr ? made : new KXCollectionViewItem;
}

QWidget *KXCollectionView::supplementaryView(CollectionView &cv, const QString &kind, IndexPath path) {
    QWidget *view = m_supplementaryViewHandler ? m_supplementaryViewHandler(&cv, kind, path) : nullptr;
    return view != nullptr ? view : defaultSupplementaryView();
}

IndexPathSet KXCollectionView::shouldSelect(CollectionView &cv, const IndexPathSet &proposed) {
    return m_shouldSelectHandler ? m_shouldSelectHandler(&cv, proposed) : proposed;
}

void KXCollectionView::didSelect(CollectionView &cv, const IndexPathSet &paths) {
    tell(m_selectHandler, &cv, paths);
}

IndexPathSet KXCollectionView::shouldDeselect(CollectionView &cv, const IndexPathSet &proposed) {
    return m_shouldDeselectHandler ? m_shouldDeselectHandler(&cv, proposed) : proposed;
}

void KXCollectionView::didDeselect(CollectionView &cv, const IndexPathSet &paths) {
    tell(m_deselectHandler, &cv, paths);
}

bool KXCollectionView::canDrag(CollectionView &cv, const IndexPathSet &paths, const QMouseEvent &event) {
    return m_canDragHandler ? m_canDragHandler(&cv, paths, event) : true;
}

QMimeData *KXCollectionView::pasteboardWriter(CollectionView &cv, IndexPath path) {
    return m_pasteboardWriterForItemHandler ? m_pasteboardWriterForItemHandler(&cv, path) : nullptr;
}

Qt::DropActions KXCollectionView::validateDrop(CollectionView &cv, QDropEvent &event, IndexPath &path,
                                               DropOperation &operation) {
    return m_validateDropHandler ? m_validateDropHandler(&cv, event, path, operation) : Qt::IgnoreAction;
}

bool KXCollectionView::acceptDrop(CollectionView &cv, QDropEvent &event, IndexPath path,
                                  DropOperation operation) {
    return m_acceptDropHandler ? m_acceptDropHandler(&cv, event, path, operation) : false;
}

std::optional<QSizeF> KXCollectionView::itemSize(CollectionView &cv, const CollectionViewLayout &layout,
                                                 IndexPath path) {
    return flowAnswer<QSizeF>(m_itemSizeHandler, layout, &CollectionViewFlowLayout::itemSize, &cv, path);
}

std::optional<QMarginsF> KXCollectionView::sectionInset(CollectionView &cv,
                                                        const CollectionViewLayout &layout, qint64 section) {
    return flowAnswer<QMarginsF>(m_sectionInsetHandler, layout, &CollectionViewFlowLayout::sectionInset, &cv,
                                 section);
}

std::optional<double> KXCollectionView::lineSpacing(CollectionView &cv, const CollectionViewLayout &layout,
                                                    qint64 section) {
    return flowAnswer<double>(m_lineSpacingHandler, layout, &CollectionViewFlowLayout::minimumLineSpacing,
                              &cv, section);
}

std::optional<double> KXCollectionView::itemSpacing(CollectionView &cv, const CollectionViewLayout &layout,
                                                    qint64 section) {
    return flowAnswer<double>(m_itemSpacingHandler, layout,
                              &CollectionViewFlowLayout::minimumInteritemSpacing, &cv, section);
}

std::optional<QSizeF> KXCollectionView::headerSize(CollectionView &cv, const CollectionViewLayout &layout,
                                                   qint64 section) {
    return flowAnswer<QSizeF>(m_headerSizeHandler, layout, &CollectionViewFlowLayout::headerReferenceSize,
                              &cv, section);
}

std::optional<QSizeF> KXCollectionView::footerSize(CollectionView &cv, const CollectionViewLayout &layout,
                                                   qint64 section) {
    return flowAnswer<QSizeF>(m_footerSizeHandler, layout, &CollectionViewFlowLayout::footerReferenceSize,
                              &cv, section);
}

} // namespace velmora
