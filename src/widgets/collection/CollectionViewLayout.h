#pragma once

#include "widgets/collection/IndexPath.h"

#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QRectF>
#include <QSizeF>

namespace velmora {

class CollectionView;

/// Where a list's views stand: every item, and each section's header and footer (empty where there is
/// none), in the list's own coordinates, and the size of it all.
struct CollectionFrames {
    QList<QList<QRectF>> items;
    QList<QRectF> headers;
    QList<QRectF> footers;
    QSizeF contentSize;

    [[nodiscard]] QRectF item(const IndexPath &path) const;
};

/// Lays out a collection view. This plain layout puts nothing anywhere: every frame is empty. It says when
/// something that the frames depend on has changed.
class CollectionViewLayout : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The frames for the view's present content and visible size.
    [[nodiscard]] virtual CollectionFrames frames(CollectionView &view) const;

Q_SIGNALS:
    void invalidated();
};

/// Lines of items: left to right and then down (vertical scrolling), or top to bottom and then right
/// (horizontal). A section is its header, its inset, its lines, and its footer; items in a line stand the
/// item spacing apart and are centred across the line, lines stand the line spacing apart. Each size, inset
/// and spacing is asked of the view's flow delegate first, and taken from here where it gives none.
class CollectionViewFlowLayout : public CollectionViewLayout {
    Q_OBJECT
public:
    enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

    using CollectionViewLayout::CollectionViewLayout;

    [[nodiscard]] QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(QSizeF size) { change(m_itemSize, size); }
    /// Top, left, bottom and right around each section's items.
    [[nodiscard]] QMarginsF sectionInset() const { return m_sectionInset; }
    void setSectionInset(QMarginsF inset) { change(m_sectionInset, inset); }
    [[nodiscard]] double minimumLineSpacing() const { return m_lineSpacing; }
    void setMinimumLineSpacing(double spacing) { change(m_lineSpacing, spacing); }
    [[nodiscard]] double minimumInteritemSpacing() const { return m_itemSpacing; }
    void setMinimumInteritemSpacing(double spacing) { change(m_itemSpacing, spacing); }
    /// Across the list, only the height (vertical) or the width (horizontal) counts.
    [[nodiscard]] QSizeF headerReferenceSize() const { return m_headerSize; }
    void setHeaderReferenceSize(QSizeF size) { change(m_headerSize, size); }
    [[nodiscard]] QSizeF footerReferenceSize() const { return m_footerSize; }
    void setFooterReferenceSize(QSizeF size) { change(m_footerSize, size); }
    [[nodiscard]] ScrollDirection scrollDirection() const { return m_direction; }
    void setScrollDirection(ScrollDirection direction) { change(m_direction, direction); }

    [[nodiscard]] CollectionFrames frames(CollectionView &view) const override;

    /// One section as the rule sees it.
    struct Section {
        QList<QSizeF> items;
        QMarginsF inset;
        double lineSpacing = 0;
        double itemSpacing = 0;
        QSizeF header;
        QSizeF footer;
    };
    /// The rule itself: `extent` is the visible width (vertical) or height (horizontal).
    [[nodiscard]] static CollectionFrames flow(const QList<Section> &sections, double extent,
                                               ScrollDirection direction);

private:
    /// Every setter: the frames depend on each value.
    template <class T> void change(T &field, T value) {
        field = value;
        Q_EMIT invalidated();
    }

    QSizeF m_itemSize{50, 50};
    QMarginsF m_sectionInset;
    double m_lineSpacing = 10;
    double m_itemSpacing = 10;
    QSizeF m_headerSize;
    QSizeF m_footerSize;
    ScrollDirection m_direction = ScrollDirection::Vertical;
};

} // namespace velmora
