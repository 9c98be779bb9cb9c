#include "widgets/view/ViewStyle.h"

#include "platform/x11/Compositor.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/image/ImageTools.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace velmora {

namespace {

const QString kPainterName = QStringLiteral("velmoraLayer");

/// Paints a widget's layer when the widget is about to paint.
class LayerPainter : public QObject {
public:
    explicit LayerPainter(QWidget *widget) : QObject(widget), m_widget(widget) {
        setObjectName(kPainterName);
        widget->installEventFilter(this);
        connect(&WidgetTheme::share(), &WidgetTheme::schemeMayHaveChanged, this, [this](QWidget *root) {
            if (root == nullptr || root == m_widget || root->isAncestorOf(m_widget)) {
                m_widget->update();
            }
        });
    }

    LayerStyle style;

    /// Clips the children to the rounded corners with a mask on the widget. Only a widget with child widgets
    /// gets one, since painting clips its own picture with smooth edges and a mask cannot; a window gets one
    /// only without a compositor, where its corners would otherwise show black. A mask that someone else set
    /// is left alone.
    void updateMask() {
        const double radius = std::max(0.0, style.cornerRadius);
        bool wanted = style.wantsLayer && style.masksToBounds && radius > 0 && !m_widget->size().isEmpty() &&
                      m_widget->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
        if (wanted && m_widget->isWindow()) {
            wanted = !isCompositing();
        }
        const bool ours = m_widget->mask().isEmpty() || m_widget->mask() == m_mask;
        if (!ours) {
            return;
        }
        if (!wanted) {
            if (!m_mask.isEmpty()) {
                m_mask = QRegion();
                m_widget->clearMask();
            }
            return;
        }
        // Half a pixel wider than the outline, so that the smooth edge of the widget's own picture stays.
        const QRegion mask = QRegion(cornerPath(QRectF(m_widget->rect()).adjusted(-0.5, -0.5, 0.5, 0.5),
                                                radius + 0.5, style.maskedCorners, style.continuousCorners)
                                         .toFillPolygon()
                                         .toPolygon()) &
                             QRegion(m_widget->rect());
        if (mask != m_mask || m_widget->mask() != mask) {
            m_mask = mask;
            m_widget->setMask(mask);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_widget) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Paint:
            if (style.wantsLayer) {
                paint();
            }
            break;
        case QEvent::Resize:
        case QEvent::Show:
            updateMask();
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            if (event->type() == QEvent::ChildRemoved ||
                static_cast<QChildEvent *>(event)->child()->isWidgetType()) {
                // Once the child is in place (or gone): this runs in its constructor or destructor.
                QMetaObject::invokeMethod(
                    this, [this] { updateMask(); }, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void paint() {
        const WidgetTheme &appearance = WidgetTheme::share();
        QPainter painter(m_widget);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(m_widget->rect());
        const double radius = std::max(0.0, style.cornerRadius);
        if (style.background) {
            const QColor colour = appearance.resolve(*style.background, m_widget);
            if (colour.alpha() > 0) {
                painter.fillPath(cornerPath(bounds, radius, style.maskedCorners, style.continuousCorners),
                                 colour);
            }
        }
        if (style.contents && !style.contents->isNull()) {
            painter.save();
            if (style.masksToBounds) {
                painter.setClipPath(cornerPath(bounds, radius, style.maskedCorners, style.continuousCorners));
            }
            const QImage &picture = *style.contents;
            const QRectF source =
                ImageTools::aspectFillSource(picture.deviceIndependentSize(), bounds.size());
            const double density = picture.devicePixelRatio();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(bounds, picture, QRectF(source.topLeft() * density, source.size() * density));
            painter.restore();
        }
        if (style.borderColor && style.borderWidth > 0) {
            // Inside the bounds, as a layer's border is: the stroke's middle runs half a width in.
            const double half = style.borderWidth / 2;
            const QRectF line = bounds.adjusted(half, half, -half, -half);
            QPen pen(appearance.resolve(*style.borderColor, m_widget), style.borderWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(
                cornerPath(line, std::max(0.0, radius - half), style.maskedCorners, style.continuousCorners));
        }
    }

    QWidget *m_widget;
    QRegion m_mask;
};

LayerPainter *painterOf(const QWidget *widget) {
    return widget ? widget->findChild<LayerPainter *>(kPainterName, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

QPainterPath cornerPath(const QRectF &rect, double radius, Corners corners, bool continuous) {
    QPainterPath path;
    const QRectF r = rect.normalized();
    const double limit = std::min(r.width(), r.height()) / 2;
    // A continuous corner starts further along the edge and bends more gently there.
    const double reach = std::min(limit, continuous ? radius * 1.28 : radius);
    const double pull = continuous ? 0.64 : 0.5523; // 0.5523: the control points of a quarter circle
    if (reach <= 0) {
        path.addRect(r);
        return path;
    }
    struct CornerAt {
        Corner corner;
        QPointF at;
        QPointF in;  // towards the corner along the edge we come from
        QPointF out; // away from the corner along the next edge
    };
    const CornerAt walk[] = {
        {Corner::MaxXMinY, r.topRight(), {1, 0}, {0, 1}},
        {Corner::MaxXMaxY, r.bottomRight(), {0, 1}, {-1, 0}},
        {Corner::MinXMaxY, r.bottomLeft(), {-1, 0}, {0, -1}},
        {Corner::MinXMinY, r.topLeft(), {0, -1}, {1, 0}},
    };
    const double first = corners.testFlag(Corner::MinXMinY) ? reach : 0;
    path.moveTo(r.left() + first, r.top());
    for (const CornerAt &c : walk) {
        if (!corners.testFlag(c.corner)) {
            path.lineTo(c.at);
            continue;
        }
        const QPointF start = c.at - c.in * reach;
        const QPointF end = c.at + c.out * reach;
        path.lineTo(start);
        path.cubicTo(start + c.in * reach * pull, end - c.out * reach * pull, end);
    }
    path.closeSubpath();
    return path;
}

LayerStyle ViewStyle::of(const QWidget *widget) {
    const LayerPainter *painter = painterOf(widget);
    return painter ? painter->style : LayerStyle();
}

void ViewStyle::change(QWidget *widget, const std::function<void(LayerStyle &)> &edit) {
    if (widget == nullptr) {
        return;
    }
    LayerPainter *painter = painterOf(widget);
    if (painter == nullptr) {
        painter = new LayerPainter(widget);
    }
    edit(painter->style);
    painter->updateMask();
    widget->update();
}

} // namespace velmora
