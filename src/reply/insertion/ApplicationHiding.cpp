#include "reply/insertion/ApplicationHiding.h"

#include "platform/workspace/Workspace.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace velmora::ApplicationHiding {

namespace {
QList<QPointer<QWidget>> &windows() {
    static QList<QPointer<QWidget>> list;
    return list;
}
} // namespace

void add(QWidget *window) {
    QList<QPointer<QWidget>> &list = windows();
    list.removeIf([](const QPointer<QWidget> &w) { return w.isNull(); });
    if (window != nullptr && !list.contains(window)) {
        list.append(window);
    }
}

void hideApplication() {
    for (const QPointer<QWidget> &window : std::as_const(windows())) {
        if (window && window->isVisible()) {
            Workspace::hide(window);
        }
    }
}

} // namespace velmora::ApplicationHiding
