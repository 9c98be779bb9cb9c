#pragma once

#include "widgets/window/KXWindowButtonType.h"

#include <QColor>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace velmora {

/// Where the two families of window buttons draw differently; everything else they share.
struct WindowButtonLook {
    /// The colour (red, green, blue in 0 to 255) and line width of the close button's cross.
    int closeGlyph[3] = {77, 0, 0};
    double closeGlyphWidth = 1;
    /// Where the minimize bar starts and ends, as fractions of the width.
    double minimizeFrom = 0.2;
    double minimizeTo = 0.8;

    /// The account windows' buttons.
    [[nodiscard]] static WindowButtonLook account() { return {{118, 52, 51}, 2, 0.25, 0.75}; }
    /// The kit's buttons.
    [[nodiscard]] static WindowButtonLook kit() { return {{77, 0, 0}, 1, 0.2, 0.8}; }
};

/// What a button shows at the moment it is drawn.
struct WindowButtonState {
    KXWindowButtonType type = KXWindowButtonType::close;
    /// Its window is the active one.
    bool active = false;
    /// The pointer is over it, or over its row: the glyph shows.
    bool hover = false;
    /// Its window fills the screen.
    bool windowFullScreen = false;
};

/// Makes each colour of the drawing from red, green and blue in 0 to 255 and an alpha in 0 to 1.
using WindowButtonRGBA = std::function<QColor(double r, double g, double b, double a)>;
[[nodiscard]] inline QColor defaultWindowButtonRGBA(double r, double g, double b, double a) {
    return QColor::fromRgbF(static_cast<float>(r / 255), static_cast<float>(g / 255),
                            static_cast<float>(b / 255), static_cast<float>(a));
}

/// What a screen reader says for a window button, which shows only a picture: "Close", "Minimize", "Full
/// Screen" or "Exit Full Screen", in the language in force.
[[nodiscard]] QString windowButtonName(KXWindowButtonType type);

/// Draws one round window button into a box of `size` points at the painter's origin: a disc with a radial
/// gradient and a thin ring, in colour while active or hovered and grey otherwise, and its glyph while
/// hovered. A minimize button of a full-screen window is a paler grey and has no glyph.
void paintWindowButton(QPainter &painter, QSizeF size, const WindowButtonState &state,
                       const WindowButtonLook &look, const WindowButtonRGBA &rgba = defaultWindowButtonRGBA);

} // namespace velmora
