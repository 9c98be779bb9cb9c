#pragma once

#include "widgets/controls/KXCControl.h"

namespace velmora {

/// The account side's control: like `KXCControl`, but the release sends the action only inside the control's
/// bounds, so a press that is dragged off and let go there is given up.
class KXControl : public KXCControl {
    Q_OBJECT
public:
    explicit KXControl(QWidget *parent = nullptr) : KXCControl(parent) {}

protected:
    [[nodiscard]] bool firesOnRelease(QPointF position) const override;
};

} // namespace velmora
