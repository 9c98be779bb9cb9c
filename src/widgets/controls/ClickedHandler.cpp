#include "widgets/controls/ClickedHandler.h"

#include "widgets/controls/KXCControl.h"

#include <QAbstractButton>
#include <QPointer>

namespace velmora {

namespace {

/// Holds a control's handler and runs it on the control's action; a child of the control, so it goes with it.
class ClickRelay : public QObject {
public:
    explicit ClickRelay(QWidget *control) : QObject(control), m_control(control) {
        setObjectName(QStringLiteral("velmoraClickRelay"));
    }

    void fire() {
        // A copy: the handler may replace itself or delete the control, and this relay with it.
        const ClickedHandler handler = m_handler;
        if (handler) {
            handler(m_control);
        }
    }

    ClickedHandler m_handler;

private:
    QWidget *m_control;
};

ClickRelay *relayOf(const QWidget *control) {
    return control ? control->findChild<ClickRelay *>(QStringLiteral("velmoraClickRelay"),
                                                      Qt::FindDirectChildrenOnly)
                   : nullptr;
}

} // namespace

bool setClickedHandler(QWidget *control, ClickedHandler handler) {
    if (control == nullptr) {
        return false;
    }
    ClickRelay *relay = relayOf(control);
    if (relay == nullptr) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        auto *plain = qobject_cast<KXCControl *>(control);
        if (button == nullptr && plain == nullptr) {
            return false;
        }
        relay = new ClickRelay(control);
        if (button != nullptr) {
            QObject::connect(button, &QAbstractButton::clicked, relay, &ClickRelay::fire);
        } else {
            QObject::connect(plain, &KXCControl::clicked, relay, &ClickRelay::fire);
        }
    }
    relay->m_handler = std::move(handler);
    return true;
}

ClickedHandler clickedHandler(const QWidget *control) {
    const ClickRelay *relay = relayOf(control);
    return relay ? relay->m_handler : ClickedHandler();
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
