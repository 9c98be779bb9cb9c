#include "preferences/window/BaseBox.h"

#include "widgets/appearance/Colors.h"
#include "widgets/controls/KXCFlipView.h"
#include "widgets/view/ViewAppearance.h"

namespace velmora {

BaseBox::BaseBox(QWidget *parent) : QWidget(parent), m_contentView(new KXCFlipView(this)) {
    setCornerRadius(m_contentView, 16);
    // Resolved at each paint for the box's own scheme, so a change of appearance repaints it.
    setBgColor(m_contentView, ThemeColor(Color::whiteAlpha(0.4), Color::blackAlpha(0.15)));
}

void BaseBox::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_contentView->setGeometry(rect());
}

} // namespace velmora
