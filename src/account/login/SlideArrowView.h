#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXCFlipView.h"

namespace velmora {

class ImageView;

/// The knob of the slide check: double arrows on a rounded square, accent-coloured on white while it may be
/// dragged, light grey on grey while not.
class SlideArrowView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit SlideArrowView(QWidget *parent = nullptr);

    [[nodiscard]] bool isArrowEnabled() const { return m_enabled; }
    void setArrowEnabled(bool enabled);

    [[nodiscard]] ImageView *iconView() const { return m_iconView; }

protected:
    void layout() override;

private:
    bool m_enabled = false;
    ImageView *m_iconView;
};

} // namespace velmora
