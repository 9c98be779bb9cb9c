#include "widgets/geometry/ViewFrame.h"

namespace velmora {

ViewFrame &ViewFrame::frameComponentsIs(std::optional<double> x, std::optional<double> y,
                                        std::optional<double> w, std::optional<double> h) {
    const QRectF f = m_g.frame();
    return frameIs(x.value_or(f.x()), y.value_or(f.y()), w.value_or(f.width()), h.value_or(f.height()));
}

} // namespace velmora
