#include "widgets/collection/CollectionViewLayout.h"

#include "widgets/collection/CollectionView.h"

#include <algorithm>

namespace velmora {

namespace {

QSizeF transposed(QSizeF s) {
    return {s.height(), s.width()};
}
QRectF transposed(const QRectF &r) {
    return r.isNull() ? r : QRectF(r.y(), r.x(), r.height(), r.width());
}
QMarginsF transposed(const QMarginsF &m) {
    return {m.top(), m.left(), m.bottom(), m.right()};
}

/// The vertical rule: lines left to right, then down.
CollectionFrames flowDown(const QList<CollectionViewFlowLayout::Section> &sections, double width) {
    CollectionFrames out;
    double y = 0;
    double right = width;
    for (const CollectionViewFlowLayout::Section &s : sections) {
        if (s.header.height() > 0) {
            out.headers << QRectF(0, y, width, s.header.height());
            y += s.header.height();
        } else {
            out.headers << QRectF();
        }
        y += s.inset.top();
        const double available = width - s.inset.left() - s.inset.right();
        QList<QRectF> items;
        qsizetype i = 0;
        bool firstLine = true;
        while (i < s.items.size()) {
            // As many items as fit, and always one.
            qsizetype end = i;
            double lineWidth = 0;
            double lineHeight = 0;
            while (end < s.items.size()) {
                const double w = s.items[end].width();
                const double needed = end == i ? w : lineWidth + s.itemSpacing + w;
                if (end > i && needed > available) {
                    break;
                }
                lineWidth = needed;
                lineHeight = std::max(lineHeight, s.items[end].height());
                ++end;
            }
            if (!firstLine) {
                y += s.lineSpacing;
            }
            firstLine = false;
            double x = s.inset.left();
            for (qsizetype k = i; k < end; ++k) {
                const QSizeF size = s.items[k];
                items << QRectF(QPointF(x, y + (lineHeight - size.height()) / 2), size);
                right = std::max(right, x + size.width() + s.inset.right());
                x += size.width() + s.itemSpacing;
            }
            y += lineHeight;
            i = end;
        }
        out.items << items;
        y += s.inset.bottom();
        if (s.footer.height() > 0) {
            out.footers << QRectF(0, y, width, s.footer.height());
            y += s.footer.height();
        } else {
            out.footers << QRectF();
        }
    }
    out.contentSize = {right, y};
    return out;
}

} // namespace

QRectF CollectionFrames::item(const IndexPath &path) const {
    if (path.section < 0 || path.section >= items.size() || path.item < 0 ||
        path.item >= items[path.section].size()) {
        return {};
    }
    return items[path.section][path.item];
}

CollectionFrames CollectionViewLayout::frames(CollectionView &view) const {
    CollectionFrames out;
    for (qint64 s = 0; s < view.numberOfSections(); ++s) {
        out.items << QList<QRectF>(view.numberOfItems(s));
        out.headers << QRectF();
        out.footers << QRectF();
    }
    return out;
}

CollectionFrames CollectionViewFlowLayout::flow(const QList<Section> &sections, double extent,
                                                ScrollDirection direction) {
    if (direction == ScrollDirection::Vertical) {
        return flowDown(sections, extent);
    }
    // Sideways is the same rule with the axes exchanged.
    QList<Section> turned;
    for (Section s : sections) {
        for (QSizeF &item : s.items) {
            item = transposed(item);
        }
        s.inset = transposed(s.inset);
        s.header = transposed(s.header);
        s.footer = transposed(s.footer);
        turned << s;
    }
    CollectionFrames out = flowDown(turned, extent);
    for (QList<QRectF> &items : out.items) {
        for (QRectF &item : items) {
            item = transposed(item);
        }
    }
    for (QRectF &r : out.headers) {
        r = transposed(r);
    }
    for (QRectF &r : out.footers) {
        r = transposed(r);
    }
    out.contentSize = transposed(out.contentSize);
    return out;
}

CollectionFrames CollectionViewFlowLayout::frames(CollectionView &view) const {
    CollectionView &asked = view;
    CollectionViewDelegate *delegate = view.delegate();
    QList<Section> sections;
    for (qint64 s = 0; s < view.numberOfSections(); ++s) {
        Section section;
        for (qint64 i = 0; i < view.numberOfItems(s); ++i) {
            const auto size = delegate ? delegate->itemSize(asked, *this, {s, i}) : std::nullopt;
            section.items << size.value_or(m_itemSize);
        }
        section.inset =
            (delegate ? delegate->sectionInset(asked, *this, s) : std::nullopt).value_or(m_sectionInset);
        section.lineSpacing =
            (delegate ? delegate->lineSpacing(asked, *this, s) : std::nullopt).value_or(m_lineSpacing);
        section.itemSpacing =
            (delegate ? delegate->itemSpacing(asked, *this, s) : std::nullopt).value_or(m_itemSpacing);
        section.header =
            (delegate ? delegate->headerSize(asked, *this, s) : std::nullopt).value_or(m_headerSize);
        section.footer =
            (delegate ? delegate->footerSize(asked, *this, s) : std::nullopt).value_or(m_footerSize);
        sections << section;
    }
    const QSizeF visible = view.visibleSize();
    return flow(sections, m_direction == ScrollDirection::Vertical ? visible.width() : visible.height(),
                m_direction);
}

} // namespace velmora
