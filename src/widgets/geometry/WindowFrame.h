#pragma once

#include "widgets/geometry/ViewFrame.h"

namespace velmora {

/// The account side's names for a window's frame: those of `ViewFrame`, but every setter writes at once,
/// like `WindowGeometry`, in the same global top-left coordinates.
class WindowFrame : public ViewFrame {
public:
    explicit WindowFrame(QWidget *window) : ViewFrame(window, ViewGeometry::Rules{}) {}

    /// (width / 2, height / 2).
    [[nodiscard]] QSizeF frameHalfSize() const { return frameSize() / 2; }
};

} // namespace velmora
