#include "widgets/controls/ClickedHandler.h"

#include "foundation/bookkeeping/ObjectSlots.h"
#include "widgets/controls/KXCControl.h"

#include <QAbstractButton>

#include <memory>

namespace velmora {

namespace {

constexpr const char *kSlot = "clickedHandler";

/// A control's handler, and whether the control's action already leads to it.
struct ClickSlot {
    std::shared_ptr<const ClickedHandler> handler;
    bool connected = false;
};

void fire(QWidget *control) {
    const ClickSlot *slot = ObjectSlots::get<ClickSlot>(control, kSlot);
    // A copy: the handler may replace itself or delete the control, and the slot with it.
    const std::shared_ptr<const ClickedHandler> handler = slot ? slot->handler : nullptr;
    if (handler && *handler) {
        (*handler)(control);
    }
}

} // namespace

bool setClickedHandler(QWidget *control, ClickedHandler handler) {
    auto *button = qobject_cast<QAbstractButton *>(control);
    auto *plain = qobject_cast<KXCControl *>(control);
    if (button == nullptr && plain == nullptr) {
        return false;
    }
    ClickSlot &slot = ObjectSlots::ensure<ClickSlot>(control, kSlot);
    slot.handler = std::make_shared<const ClickedHandler>(std::move(handler));
    if (!slot.connected) {
        slot.connected = true;
        if (button != nullptr) {
            QObject::connect(button, &QAbstractButton::clicked, button, [button] { fire(button); });
        } else {
            QObject::connect(plain, &KXCControl::clicked, plain, [plain] { fire(plain); });
        }
    }
    return true;
}

ClickedHandler clickedHandler(const QWidget *control) {
    const ClickSlot *slot = ObjectSlots::get<ClickSlot>(control, kSlot);
    return slot && slot->handler ? *slot->handler : ClickedHandler();
}

void setIgnoresMouseEvents(QWidget *widget, bool ignores) {
    if (widget != nullptr) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, ignores);
    }
}

bool ignoresMouseEvents(const QWidget *widget) {
    return widget != nullptr && widget->testAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace velmora
