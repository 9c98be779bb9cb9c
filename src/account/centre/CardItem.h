#pragma once

#include "widgets/collection/KXCollectionViewItem.h"

#include <functional>

namespace velmora {

class UserBoxView;

/// A collection item whose view is a card (`UserBoxView`, lifting under the pointer). A subclass adds its
/// subviews in viewDidLoad and places them in viewDidLayout, which runs whenever the card is resized, shown
/// or asked to lay out.
class CardItem : public KXCollectionViewItem {
    Q_OBJECT
public:
    using KXCollectionViewItem::KXCollectionViewItem;

    [[nodiscard]] UserBoxView *card();
    /// Asks for one layout pass of the card.
    void setNeedsLayout();
    /// A screen reader sees the card as a button; its press runs this, which should do what a click on the
    /// card does in its list. The handler may delete the item.
    void setPressHandler(std::function<void()> handler) { m_pressHandler = std::move(handler); }

protected:
    QWidget *loadView() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual void viewDidLoad(UserBoxView *card) = 0;
    virtual void viewDidLayout(UserBoxView *card) = 0;

private:
    std::function<void()> m_pressHandler;
};

} // namespace velmora
