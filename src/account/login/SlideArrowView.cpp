#include "account/login/SlideArrowView.h"

#include "account/AccountImages.h"
#include "widgets/appearance/Colors.h"
#include "widgets/controls/ClickedHandler.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

namespace velmora {

SlideArrowView::SlideArrowView(QWidget *parent)
    : FrameLayout<KXFlipView>(parent),
      m_iconView(
          AccountImages::view(QStringLiteral("arrow_right"), ImageScaling::ProportionallyUpOrDown, this)) {
    // The drag belongs to the knob, not to its picture.
    setIgnoresMouseEvents(m_iconView, true);
    setCornerRadius(this, 10);
    setArrowEnabled(false);
}

void SlideArrowView::setArrowEnabled(bool enabled) {
    m_enabled = enabled;
    const ThemeColor ink = enabled ? ColorPalette::controlAccent() : ColorPalette::lightGray();
    m_iconView->setImage(
        AccountImages::tinted(QStringLiteral("arrow_double_right"), ink, this).value_or(QImage()));
    setLayerBackgroundColor(this, enabled ? ColorPalette::white() : ThemeColor(Color::gray(249)));
    setCursor(enabled ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void SlideArrowView::layout() {
    ViewFrame(m_iconView).sizeIs(10, 10).centerEqualToSuper();
}

} // namespace velmora
