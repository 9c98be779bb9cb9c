#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXCFlipView.h"

namespace velmora {

/// The rounded, bordered base of every input row of the login window's forms: a light-grey border half a
/// point wide with corners of radius 10.
class LoginBorderView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit LoginBorderView(QWidget *parent = nullptr);
};

} // namespace velmora
