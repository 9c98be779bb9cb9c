#pragma once

#include <QPointF>
#include <QSizeF>

namespace velmora {

/// How far a card grows toward the viewer while the pointer is over it: 10 points wider (5 on each side)
/// and proportionally taller, around its centre. `translation` is the top left corner's move.
struct CardLift {
    double scale = 1;
    QPointF translation;

    friend bool operator==(const CardLift &, const CardLift &) = default;
};

/// The lift of a card of that size; a card 20 points wide or high (or less) does not move.
[[nodiscard]] CardLift cardLift(QSizeF size);

} // namespace velmora
