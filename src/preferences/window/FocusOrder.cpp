#include "preferences/window/FocusOrder.h"

#include <QWidget>

namespace velmora::FocusOrder {

QList<QWidget *> tabStops(QWidget *root) {
    QList<QWidget *> stops;
    // A widget that hands its focus on is passed over: its proxy, inside it, stands for it.
    if ((root->focusPolicy() & Qt::TabFocus) != 0 && root->focusProxy() == nullptr) {
        stops << root;
    }
    for (QObject *child : root->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // A pop-up or other window of its own has its own order.
        if (widget != nullptr && !widget->isWindow()) {
            stops << tabStops(widget);
        }
    }
    return stops;
}

void chain(const QList<QWidget *> &widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    }
}

} // namespace velmora::FocusOrder
