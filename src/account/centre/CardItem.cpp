#include "account/centre/CardItem.h"

#include "account/centre/UserBoxView.h"
#include "widgets/access/AccessibleControl.h"

#include <QEvent>

namespace velmora {

UserBoxView *CardItem::card() {
    return static_cast<UserBoxView *>(view());
}

void CardItem::setNeedsLayout() {
    card()->setNeedsLayout();
}

QWidget *CardItem::loadView() {
    auto *card = new UserBoxView;
    setAccessibleTraits(card, {QAccessible::Button,
                               [this] {
                                   if (m_pressHandler) {
                                       const auto handler = m_pressHandler;
                                       handler();
                                   }
                               },
                               {}});
    card->installEventFilter(this);
    viewDidLoad(card);
    return card;
}

bool CardItem::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Show || type == QEvent::LayoutRequest) {
        viewDidLayout(static_cast<UserBoxView *>(watched));
    }
    return KXCollectionViewItem::eventFilter(watched, event);
}

} // namespace velmora
