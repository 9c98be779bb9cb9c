#pragma once

#include "widgets/appearance/ThemeColor.h"
#include "widgets/collection/CollectionViewLayout.h"
#include "widgets/collection/KXCollectionViewItem.h"

#include <QHash>
#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDropEvent;
class QMouseEvent;

namespace velmora {

/// Whether a drop lands on an item or in the gap before it.
enum class DropOperation { On = 0, Before = 1 };

/// Section headers and footers, as supplementary views are asked for.
inline const QString kSectionHeader = QStringLiteral("UICollectionElementKindSectionHeader");
inline const QString kSectionFooter = QStringLiteral("UICollectionElementKindSectionFooter");

/// What a collection view asks of its owner: the content, the answers to the user's selection and drags,
/// and, for a flow layout, the sizes. Every answer here is the one given when the owner has none.
class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;

    [[nodiscard]] virtual qint64 numberOfSections(CollectionView &) { return 1; }
    [[nodiscard]] virtual qint64 numberOfItems(CollectionView &, qint64 /*section*/) { return 0; }
    [[nodiscard]] virtual KXCollectionViewItem *item(CollectionView &, IndexPath);
    /// None: no view there.
    [[nodiscard]] virtual QWidget *supplementaryView(CollectionView &, const QString & /*kind*/, IndexPath) {
        return nullptr;
    }
    [[nodiscard]] virtual IndexPathSet shouldSelect(CollectionView &, const IndexPathSet &proposed) {
        return proposed;
    }
    virtual void didSelect(CollectionView &, const IndexPathSet &) {}
    [[nodiscard]] virtual IndexPathSet shouldDeselect(CollectionView &, const IndexPathSet &proposed) {
        return proposed;
    }
    virtual void didDeselect(CollectionView &, const IndexPathSet &) {}
    [[nodiscard]] virtual bool canDrag(CollectionView &, const IndexPathSet &, const QMouseEvent &) {
        return true;
    }
    /// What a dragged item carries; none: it cannot be dragged.
    [[nodiscard]] virtual QMimeData *pasteboardWriter(CollectionView &, IndexPath) { return nullptr; }
    /// The operations a drop may do there, none to refuse; it may move the proposed place or operation.
    [[nodiscard]] virtual Qt::DropActions validateDrop(CollectionView &, QDropEvent &, IndexPath &,
                                                       DropOperation &) {
        return Qt::IgnoreAction;
    }
    [[nodiscard]] virtual bool acceptDrop(CollectionView &, QDropEvent &, IndexPath, DropOperation) {
        return false;
    }

    /// For a flow layout: none takes the layout's own value.
    [[nodiscard]] virtual std::optional<QSizeF> itemSize(CollectionView &, const CollectionViewLayout &,
                                                         IndexPath) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<QMarginsF> sectionInset(CollectionView &,
                                                                const CollectionViewLayout &, qint64) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<double> lineSpacing(CollectionView &, const CollectionViewLayout &,
                                                            qint64) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<double> itemSpacing(CollectionView &, const CollectionViewLayout &,
                                                            qint64) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<QSizeF> headerSize(CollectionView &, const CollectionViewLayout &,
                                                           qint64) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<QSizeF> footerSize(CollectionView &, const CollectionViewLayout &,
                                                           qint64) {
        return std::nullopt;
    }
};

/// A list or grid of item views, laid out by its layout, inside a scroll area whose viewport it fills. It
/// asks its delegate for its content when told to reload, and for nothing else in between. The user selects
/// with the mouse (a click selects one item; with multiple selection, Ctrl adds or takes away) and the arrow
/// keys, drags items out and drops onto the list; the delegate hears of those. Selecting in code tells the
/// delegate nothing.
class CollectionView : public QWidget {
    Q_OBJECT
public:
    using ItemFactory = std::function<KXCollectionViewItem *()>;
    using ViewFactory = std::function<QWidget *()>;

    explicit CollectionView(QWidget *parent = nullptr);
    ~CollectionView() override;

    [[nodiscard]] CollectionViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(CollectionViewDelegate *delegate) { m_delegate = delegate; }

    /// The view takes the layout; none gives a plain layout.
    void setCollectionViewLayout(CollectionViewLayout *layout);
    [[nodiscard]] CollectionViewLayout *collectionViewLayout() const { return m_layout; }

    void registerClass(ItemFactory factory, const QString &identifier);
    void registerSupplementaryClass(ViewFactory factory, const QString &kind, const QString &identifier);
    /// A new item of the registered class (a plain item for an unknown identifier), for the delegate to fill.
    [[nodiscard]] KXCollectionViewItem *makeItem(const QString &identifier, IndexPath path);
    [[nodiscard]] QWidget *makeSupplementaryView(const QString &kind, const QString &identifier,
                                                 IndexPath path);

    /// Asks the delegate for everything again; the selection is cleared, silently.
    void reloadData();

    [[nodiscard]] qint64 numberOfSections() const { return static_cast<qint64>(m_items.size()); }
    [[nodiscard]] qint64 numberOfItems(qint64 section) const;
    [[nodiscard]] KXCollectionViewItem *item(IndexPath path) const;
    [[nodiscard]] std::optional<IndexPath> indexPathForItem(QPointF point) const;
    [[nodiscard]] QRectF frameForItem(IndexPath path) const;
    [[nodiscard]] QWidget *supplementaryView(const QString &kind, qint64 section) const;

    [[nodiscard]] const IndexPathSet &selectionIndexPaths() const { return m_selection; }
    /// Selects in code: the delegate is not asked or told.
    void selectItems(const IndexPathSet &paths);
    void deselectItems(const IndexPathSet &paths);
    void deselectAll();

    [[nodiscard]] bool allowsMultipleSelection() const { return m_multiple; }
    void setAllowsMultipleSelection(bool allows) { m_multiple = allows; }
    [[nodiscard]] bool allowsEmptySelection() const { return m_allowsEmpty; }
    void setAllowsEmptySelection(bool allows) { m_allowsEmpty = allows; }
    [[nodiscard]] bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }

    /// The first colour fills the background; none or a clear one leaves it to what lies beneath.
    [[nodiscard]] const QList<ThemeColor> &backgroundColors() const { return m_backgroundColors; }
    void setBackgroundColors(QList<ThemeColor> colors);

    /// Drags carrying one of these types may be dropped onto the list.
    void registerForDraggedTypes(const QStringList &types);
    [[nodiscard]] const QStringList &registeredDraggedTypes() const { return m_draggedTypes; }

    /// The visible part's size, that the layout fills; the viewport's when the view is in a scroll area.
    [[nodiscard]] QSizeF visibleSize() const;
    /// Places everything again for the present size.
    void layoutItems();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;

private:
    /// The user's selection: what is deselected and selected as the delegate allows, and told of.
    void userSelect(const IndexPathSet &wanted);
    void applySelection(IndexPathSet paths, bool selected);
    void startDrag(QMouseEvent *event);
    [[nodiscard]] bool takesDrag(const QMimeData *data) const;
    [[nodiscard]] std::optional<std::pair<IndexPath, DropOperation>> dropPlace(QPointF point) const;
    /// Where a drop lands, once the delegate has allowed it (and perhaps moved it); none when refused.
    [[nodiscard]] std::optional<std::pair<IndexPath, DropOperation>> validatedDrop(QDropEvent *event,
                                                                                   Qt::DropActions *allowed);
    [[nodiscard]] std::optional<IndexPath> neighbour(IndexPath from, int key) const;
    [[nodiscard]] KXCollectionViewItem *itemWithView(const QObject *view) const;
    void clearContent();

    CollectionViewDelegate *m_delegate = nullptr;
    QPointer<CollectionViewLayout> m_layout;
    QHash<QString, ItemFactory> m_itemClasses;
    QHash<QString, ViewFactory> m_supplementaryClasses;
    std::vector<std::vector<KXCollectionViewItem *>> m_items;
    /// Each item by its view, for the pointer's coming and going.
    QHash<const QObject *, KXCollectionViewItem *> m_viewItems;
    QList<QPointer<QWidget>> m_headers;
    QList<QPointer<QWidget>> m_footers;
    CollectionFrames m_frames;
    IndexPathSet m_selection;
    std::optional<IndexPath> m_anchor;
    bool m_multiple = false;
    bool m_allowsEmpty = true;
    bool m_selectable = false;
    QList<ThemeColor> m_backgroundColors;
    QStringList m_draggedTypes;
    std::optional<IndexPath> m_pressed;
    QPoint m_pressAt;
    bool m_inLayout = false;
    QPointer<QWidget> m_watchedParent;
};

} // namespace velmora
