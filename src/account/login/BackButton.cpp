#include "account/login/BackButton.h"

#include "account/AccountImages.h"
#include "foundation/localization/Localization.h"
#include "widgets/appearance/Colors.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

namespace velmora {

BackButton::BackButton(QWidget *parent)
    : FrameLayout<KXControl>(parent),
      m_iconView(
          AccountImages::view(QStringLiteral("arrow.backward"), ImageScaling::ProportionallyUpOrDown, this)) {
    setCornerRadius(this, 5);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(KXLocalizedString(QStringLiteral("Back")));
}

void BackButton::layout() {
    ViewFrame(m_iconView).sizeIs(15, 15).centerEqualToSuper();
}

void BackButton::enterEvent(QEnterEvent *event) {
    FrameLayout<KXControl>::enterEvent(event);
    setLayerBackgroundColor(this, Color::blackAlpha(0.2));
}

void BackButton::leaveEvent(QEvent *event) {
    FrameLayout<KXControl>::leaveEvent(event);
    setLayerBackgroundColor(this, ColorPalette::clear());
}

} // namespace velmora
