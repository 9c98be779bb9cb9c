#include "account/centre/CardLift.h"

namespace velmora {

CardLift cardLift(QSizeF size) {
    if (size.width() <= 20 || size.height() <= 20) {
        return {};
    }
    const double scale = 1 + 10 / size.width();
    return {scale, QPointF(-5, -0.5 * size.height() * (scale - 1))};
}

} // namespace velmora
