#include "kit/permissions/KXPermissionBoxView.h"

#include "widgets/appearance/WidgetTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

KXPermissionBoxView::KXPermissionBoxView(QWidget *parent) : QWidget(parent), m_fill(fillColor(false)) {
    WidgetTheme::share().setThemeChangedHandler(this, [](QWidget *view, bool dark) {
        auto *box = static_cast<KXPermissionBoxView *>(view);
        box->m_fill = fillColor(dark);
        box->update();
    });
}

QColor KXPermissionBoxView::fillColor(bool dark) {
    QColor color = dark ? QColor(0, 0, 0) : QColor(255, 255, 255);
    color.setAlphaF(dark ? 0.15F : 0.4F);
    return color;
}

void KXPermissionBoxView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(path, m_fill);
}

} // namespace velmora
