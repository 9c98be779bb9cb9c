#include "widgets/collection/KXOverlayScrollView.h"

#include "widgets/collection/CollectionView.h"

#include <QProxyStyle>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace velmora {

namespace {

/// Scroll bars that lie over the content and fade in only while it moves.
class OverlayScrollBars : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override {
        if (hint == SH_ScrollBar_Transient) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle *overlayStyle() {
    // One style for every such scroll area, made once and kept: styles are shared by their widgets.
    static QStyle *style = new OverlayScrollBars;
    return style;
}

} // namespace

KXOverlayScrollView::KXOverlayScrollView(QWidget *parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setStyle(overlayStyle());
    verticalScrollBar()->setStyle(overlayStyle());
    horizontalScrollBar()->setStyle(overlayStyle());
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
}

bool KXOverlayScrollView::scrollsSideways() const {
    const auto *list = qobject_cast<const CollectionView *>(widget());
    const auto *flow = list != nullptr
                           ? qobject_cast<const CollectionViewFlowLayout *>(list->collectionViewLayout())
                           : nullptr;
    return flow != nullptr &&
           flow->scrollDirection() == CollectionViewFlowLayout::ScrollDirection::Horizontal;
}

void KXOverlayScrollView::wheelEvent(QWheelEvent *event) {
    if (!scrollsSideways()) {
        QScrollArea::wheelEvent(event);
        return;
    }
    const bool precise = !event->pixelDelta().isNull();
    const QPointF moved = precise ? QPointF(event->pixelDelta()) : QPointF(event->angleDelta()) / 120.0;
    const double step = wheelDelta(moved) * (precise ? kPreciseFactor : kLineFactor);
    QScrollBar *bar = horizontalScrollBar();
    bar->setValue(bar->value() - static_cast<int>(std::lround(step)));
    event->accept();
    Q_EMIT didLiveScroll();
}

} // namespace velmora
