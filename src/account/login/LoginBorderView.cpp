#include "account/login/LoginBorderView.h"

#include "widgets/appearance/Colors.h"
#include "widgets/view/ViewLayer.h"

namespace velmora {

LoginBorderView::LoginBorderView(QWidget *parent) : FrameLayout<KXFlipView>(parent) {
    setBorder(this, ColorPalette::lightGray(), 0.5, 10, true);
}

} // namespace velmora
