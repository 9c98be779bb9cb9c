#pragma once

#include "foundation/timing/Clock.h"
#include "widgets/hud/KXHudStyle.h"

#include <QFont>

#include <optional>

namespace velmora {

/// What every new HUD starts with. Nothing in the program changes it.
class KXHudConfig {
public:
    static KXHudConfig &share();

    /// The style of new HUDs and of the marks, spinners and rings that the HUD's factories make.
    KXHudStyle style = KXHudStyleAuto;
    /// The text's font; none: the interface font at 16 points.
    std::optional<QFont> textFont;
    /// A drag on a HUD, or on the window beneath it, moves that window.
    bool movable = true;
    /// Scheduled hides run on it; a test hands in one that it moves itself.
    Clock *clock = &Clock::system();
};

} // namespace velmora
