#include "widgets/view/ViewAppearance.h"

#include "widgets/view/ViewLayer.h"
#include "widgets/view/ViewStyle.h"

#include <QPixmap>
#include <QWindow>

namespace velmora {

void setBgColor(QWidget *view, std::optional<ThemeColor> color) {
    ViewStyle::change(view, [&](LayerStyle &s) {
        s.wantsLayer = color.has_value();
        s.background = color;
    });
}

std::optional<ThemeColor> bgColor(const QWidget *view) {
    const LayerStyle style = ViewStyle::of(view);
    return style.wantsLayer ? style.background : std::nullopt;
}

void setBorderWidth(QWidget *view, double width) {
    ViewStyle::change(view, [&](LayerStyle &s) {
        s.wantsLayer = true;
        s.borderWidth = width;
    });
}

void setBorderColor(QWidget *view, std::optional<ThemeColor> color) {
    ViewStyle::change(view, [&](LayerStyle &s) {
        s.wantsLayer = true;
        s.borderColor = color;
    });
}

void setBorderColor(QWidget *view, std::optional<ThemeColor> color, double width) {
    setBorderColor(view, color);
    setBorderWidth(view, width);
}

void setCornerRadius(QWidget *view, double radius) {
    ViewStyle::change(view, [&](LayerStyle &s) {
        s.wantsLayer = true;
        s.masksToBounds = true;
        s.cornerRadius = radius;
        s.continuousCorners = true;
    });
}

void setBorderColor(QWidget *view, std::optional<ThemeColor> color, double width, double radius) {
    setBorderColor(view, color, width);
    setCornerRadius(view, radius);
}

void setCornerRadius(QWidget *view, double radius, Corners mask) {
    setCornerRadius(view, radius);
    ViewStyle::change(view, [&](LayerStyle &s) { s.maskedCorners = mask; });
}

void removeAllSubviews(QWidget *view) {
    removeSubviewsWithClass(view, &QWidget::staticMetaObject);
}

void removeSubviewsWithClass(QWidget *view, const QMetaObject *type) {
    if (view == nullptr || type == nullptr) {
        return;
    }
    // Over a copy of the list, as each deletion changes it.
    const QList<QWidget *> children = view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->metaObject()->inherits(type)) {
            delete child;
        }
    }
}

void addSubViewsFromArray(QWidget *view, const QList<QObject *> &objects) {
    for (QObject *object : objects) {
        if (auto *child = qobject_cast<QWidget *>(object)) {
            child->setParent(view);
            child->show();
        }
    }
}

void addSubviews(QWidget *view, const QList<QWidget *> &subviews) {
    addSubViewsFromArray(view, QList<QObject *>(subviews.begin(), subviews.end()));
}

QScreen *screen(const QWidget *view) {
    return view && view->window()->windowHandle() ? view->window()->windowHandle()->screen() : nullptr;
}

QImage thumbImage(QWidget *view) {
    return view ? view->grab().toImage() : QImage();
}

TrackingArea *addMouseTrackingAreaWithRect(QWidget *view, const QRectF &rect) {
    return addTrackingAreaWithRect(view, TrackingOption::MouseEnteredAndExited | TrackingOption::ActiveAlways,
                                   rect);
}

TrackingArea *addMouseTracking(QWidget *view) {
    return view ? addMouseTrackingAreaWithRect(view, QRectF(view->rect())) : nullptr;
}

void removeAllTrackingArea(QWidget *view) {
    if (view != nullptr) {
        qDeleteAll(view->findChildren<TrackingArea *>(Qt::FindDirectChildrenOnly));
    }
}

TrackingArea *addTrackingAreaWithRect(QWidget *view, TrackingOptions options, const QRectF &rect) {
    return view ? new TrackingArea(view, rect, options) : nullptr;
}

TrackingArea *addBoundsTrackingArea(QWidget *view, TrackingOptions options) {
    return view ? addTrackingAreaWithRect(view, options, QRectF(view->rect())) : nullptr;
}

void setLayerImage(QWidget *view, const QImage &image) {
    ViewStyle::change(view, [&image](LayerStyle &layer) {
        layer.wantsLayer = true;
        layer.contents = image;
        layer.masksToBounds = true;
    });
}

void setBorderLine(QWidget *view, std::optional<ThemeColor> color, double width) {
    setBorderColor(view, color, width);
}

void setRoundCorners(QWidget *view, double radius, bool continuous) {
    ViewStyle::change(view, [&](LayerStyle &s) {
        s.wantsLayer = true;
        s.masksToBounds = radius > 0;
        s.cornerRadius = radius;
        if (continuous) {
            s.continuousCorners = true;
        }
    });
}

void setBorder(QWidget *view, std::optional<ThemeColor> color, double width, double radius, bool continuous) {
    setBorderLine(view, color, width);
    setRoundCorners(view, radius, continuous);
}

void setRoundCornersMasked(QWidget *view, double radius, bool continuous, Corners mask) {
    setRoundCorners(view, radius, continuous);
    ViewStyle::change(view, [&](LayerStyle &s) { s.maskedCorners = mask; });
}

} // namespace velmora
