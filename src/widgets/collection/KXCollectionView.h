#pragma once

#include "widgets/collection/CollectionView.h"
#include "widgets/collection/KXOverlayScrollView.h"

#include <QWidget>

#include <functional>

namespace velmora {

/// A list or grid that an owner builds from a few handlers instead of a delegate of its own: the wrapper is
/// its collection view's delegate and hands each question to the handler of that name, and a question whose
/// handler is not set gets the plain answer (one section, no items, a plain item, the proposed selection,
/// dragging allowed but nothing to drag, no drop, the flow layout's own sizes). Handlers are looked up when
/// asked, so a new one takes effect at the next question; nothing is reloaded.
///
/// The select and deselect handlers hear of the user's selection only, never of selecting in code. A handler
/// may delete the wrapper. Owners capture themselves weakly in the handlers, since the wrapper holds them.
class KXCollectionView : public QWidget, protected CollectionViewDelegate {
    Q_OBJECT
public:
    using CV = CollectionView;
    using NumberOfSectionsHandler = std::function<qint64(CV *)>;
    using NumberOfItemsHandler = std::function<qint64(CV *, qint64 section)>;
    using ItemHandler = std::function<KXCollectionViewItem *(CV *, IndexPath)>;
    using SupplementaryViewHandler = std::function<QWidget *(CV *, const QString &kind, IndexPath)>;
    using ShouldSelectHandler = std::function<IndexPathSet(CV *, const IndexPathSet &proposed)>;
    using SelectHandler = std::function<void(CV *, const IndexPathSet &)>;
    using ScrollHandler = std::function<void(QScrollArea *, CV *)>;
    using CanDragHandler = std::function<bool(CV *, const IndexPathSet &, const QMouseEvent &)>;
    using PasteboardWriterHandler = std::function<QMimeData *(CV *, IndexPath)>;
    using ValidateDropHandler =
        std::function<Qt::DropActions(CV *, QDropEvent &, IndexPath &, DropOperation &)>;
    using AcceptDropHandler = std::function<bool(CV *, QDropEvent &, IndexPath, DropOperation)>;
    using ItemSizeHandler = std::function<QSizeF(CV *, IndexPath)>;
    /// Top, left, bottom and right, as a QMarginsF keeps them.
    using SectionInsetHandler = std::function<QMarginsF(CV *, qint64 section)>;
    using SpacingHandler = std::function<double(CV *, qint64 section)>;
    using SectionSizeHandler = std::function<QSizeF(CV *, qint64 section)>;

    /// A list with the layout (none: a plain layout that places nothing). It is selectable, one item at a
    /// time, and may be left with nothing selected.
    explicit KXCollectionView(CollectionViewLayout *layout = nullptr, QWidget *parent = nullptr);
    ~KXCollectionView() override;

    [[nodiscard]] CollectionView *collectionView() const { return m_collectionView; }
    [[nodiscard]] KXOverlayScrollView *scrollView() const { return m_scrollView; }
    [[nodiscard]] QWidget *clipView() const { return m_clipView; }
    /// Each setter only replaces the stored reference: the new view is not wired to the wrapper, its
    /// delegate or its scroll bars, and the view it replaces stays where it is.
    void setCollectionView(CollectionView *collectionView) { m_collectionView = collectionView; }
    void setScrollView(KXOverlayScrollView *scrollView) { m_scrollView = scrollView; }
    void setClipView(QWidget *clipView) { m_clipView = clipView; }

    void registerClass(CollectionView::ItemFactory factory, const QString &identifier) {
        m_collectionView->registerClass(std::move(factory), identifier);
    }
    /// Registers an item class by its type. (The account side's name for registering is a keyword in C++.)
    template <class Item> void registerClass(const QString &identifier) {
        registerClass([] { return new Item; }, identifier);
    }
    void registerSupplementary(CollectionView::ViewFactory factory, const QString &kind,
                               const QString &identifier) {
        m_collectionView->registerSupplementaryClass(std::move(factory), kind, identifier);
    }
    /// Interface files are code here: an item "from a file" is made by a factory all the same.
    void registerNib(CollectionView::ItemFactory factory, const QString &identifier) {
        registerClass(std::move(factory), identifier);
    }
    void registerSupplementaryNib(CollectionView::ViewFactory factory, const QString &kind,
                                  const QString &identifier) {
        registerSupplementary(std::move(factory), kind, identifier);
    }
    void reloadData() { m_collectionView->reloadData(); }
    /// Drags of these types may be dropped onto the list (not onto the wrapper).
    void registerForDraggedTypes(const QStringList &types) {
        m_collectionView->registerForDraggedTypes(types);
    }

#define VELMORA_HANDLER(Type, name, setter)                                                                  \
    [[nodiscard]] const Type &name() const {                                                                 \
        return m_##name;                                                                                     \
    }                                                                                                        \
    void setter(Type handler) {                                                                              \
        m_##name = std::move(handler);                                                                       \
    }
    VELMORA_HANDLER(NumberOfSectionsHandler, numberOfSectionsHandler, setNumberOfSectionsHandler)
    VELMORA_HANDLER(NumberOfItemsHandler, numberOfItemsHandler, setNumberOfItemsHandler)
    VELMORA_HANDLER(ItemHandler, itemHandler, setItemHandler)
    VELMORA_HANDLER(SupplementaryViewHandler, supplementaryViewHandler, setSupplementaryViewHandler)
    VELMORA_HANDLER(ShouldSelectHandler, shouldSelectHandler, setShouldSelectHandler)
    VELMORA_HANDLER(SelectHandler, selectHandler, setSelectHandler)
    VELMORA_HANDLER(ShouldSelectHandler, shouldDeselectHandler, setShouldDeselectHandler)
    VELMORA_HANDLER(SelectHandler, deselectHandler, setDeselectHandler)
    VELMORA_HANDLER(ScrollHandler, scrollHandler, setScrollHandler)
    VELMORA_HANDLER(CanDragHandler, canDragHandler, setCanDragHandler)
    VELMORA_HANDLER(PasteboardWriterHandler, pasteboardWriterForItemHandler,
                    setPasteboardWriterForItemHandler)
    VELMORA_HANDLER(ValidateDropHandler, validateDropHandler, setValidateDropHandler)
    VELMORA_HANDLER(AcceptDropHandler, acceptDropHandler, setAcceptDropHandler)
    VELMORA_HANDLER(ItemSizeHandler, itemSizeHandler, setItemSizeHandler)
    VELMORA_HANDLER(SectionInsetHandler, sectionInsetHandler, setSectionInsetHandler)
    VELMORA_HANDLER(SpacingHandler, lineSpacingHandler, setLineSpacingHandler)
    VELMORA_HANDLER(SpacingHandler, itemSpacingHandler, setItemSpacingHandler)
    VELMORA_HANDLER(SectionSizeHandler, headerSizeHandler, setHeaderSizeHandler)
    VELMORA_HANDLER(SectionSizeHandler, footerSizeHandler, setFooterSizeHandler)
#undef VELMORA_HANDLER

protected:
    void resizeEvent(QResizeEvent *event) override;

    /// A section header or footer with no handler, or whose handler gives none: an empty view here.
    [[nodiscard]] virtual QWidget *defaultSupplementaryView() {
        return new QWidget;
    }

    // The questions of the collection view, each handed to its handler.
    qint64 numberOfSections(CollectionView &) override;
    qint64 numberOfItems(CollectionView &, qint64 section) override;
    KXCollectionViewItem *item(CollectionView &, IndexPath) override;
    QWidget *supplementaryView(CollectionView &, const QString &kind, IndexPath) override;
    IndexPathSet shouldSelect(CollectionView &, const IndexPathSet &proposed) override;
    void didSelect(CollectionView &, const IndexPathSet &) override;
    IndexPathSet shouldDeselect(CollectionView &, const IndexPathSet &proposed) override;
    void didDeselect(CollectionView &, const IndexPathSet &) override;
    bool canDrag(CollectionView &, const IndexPathSet &, const QMouseEvent &) override;
    QMimeData *pasteboardWriter(CollectionView &, IndexPath) override;
    Qt::DropActions validateDrop(CollectionView &, QDropEvent &, IndexPath &, DropOperation &) override;
    bool acceptDrop(CollectionView &, QDropEvent &, IndexPath, DropOperation) override;
    std::optional<QSizeF> itemSize(CollectionView &, const CollectionViewLayout &, IndexPath) override;
    std::optional<QMarginsF> sectionInset(CollectionView &, const CollectionViewLayout &, qint64) override;
    std::optional<double> lineSpacing(CollectionView &, const CollectionViewLayout &, qint64) override;
    std::optional<double> itemSpacing(CollectionView &, const CollectionViewLayout &, qint64) override;
    std::optional<QSizeF> headerSize(CollectionView &, const CollectionViewLayout &, qint64) override;
    std::optional<QSizeF> footerSize(CollectionView &, const CollectionViewLayout &, qint64) override;

private:
    void scrolled();

    KXOverlayScrollView *m_scrollView;
    CollectionView *m_collectionView;
    QWidget *m_clipView;
    // The list built here, which asks this wrapper its questions whatever view is stored later.
    CollectionView *m_ownCollectionView;
    NumberOfSectionsHandler m_numberOfSectionsHandler;
    NumberOfItemsHandler m_numberOfItemsHandler;
    ItemHandler m_itemHandler;
    SupplementaryViewHandler m_supplementaryViewHandler;
    ShouldSelectHandler m_shouldSelectHandler;
    SelectHandler m_selectHandler;
    ShouldSelectHandler m_shouldDeselectHandler;
    SelectHandler m_deselectHandler;
    ScrollHandler m_scrollHandler;
    CanDragHandler m_canDragHandler;
    PasteboardWriterHandler m_pasteboardWriterForItemHandler;
    ValidateDropHandler m_validateDropHandler;
    AcceptDropHandler m_acceptDropHandler;
    ItemSizeHandler m_itemSizeHandler;
    SectionInsetHandler m_sectionInsetHandler;
    SpacingHandler m_lineSpacingHandler;
    SpacingHandler m_itemSpacingHandler;
    SectionSizeHandler m_headerSizeHandler;
    SectionSizeHandler m_footerSizeHandler;
};

/// The kit's list: the same wrapper, but a section header or footer without a view of the owner's stays
/// empty (no view is made for it), and the pasteboard handler has the kit's spelling.
class KXCCollectionView : public KXCollectionView {
    Q_OBJECT
public:
    using KXCollectionView::KXCollectionView;

    void registerItemClass(CollectionView::ItemFactory factory, const QString &identifier) {
        registerClass(std::move(factory), identifier);
    }
    void registerSupplementaryViewClass(CollectionView::ViewFactory factory, const QString &kind,
                                        const QString &identifier) {
        registerSupplementary(std::move(factory), kind, identifier);
    }
    void registerItemNib(CollectionView::ItemFactory factory, const QString &identifier) {
        registerClass(std::move(factory), identifier);
    }
    void registerSupplementaryViewNib(CollectionView::ViewFactory factory, const QString &kind,
                                      const QString &identifier) {
        registerSupplementary(std::move(factory), kind, identifier);
    }

    [[nodiscard]] const PasteboardWriterHandler &pastedboardWriterForItemHandler() const {
        return pasteboardWriterForItemHandler();
    }
    void setPastedboardWriterForItemHandler(PasteboardWriterHandler handler) {
        setPasteboardWriterForItemHandler(std::move(handler));
    }

protected:
    QWidget *defaultSupplementaryView() override { return nullptr; }
};

} // namespace velmora
