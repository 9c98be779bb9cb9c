#pragma once

#include "foundation/bookkeeping/ThemeHandlers.h"

namespace velmora {

// The account side's theme observation is the kit's (see ThemeHandlers.h), under the same names: one
// application handler and one system handler per object, the last one set wins whichever side set it, none
// runs when set, and each ends with its object. The per-widget handler that runs at once and follows a
// forced scheme is `setThemeChangedHandler` (ViewAppearance.h).

/// Whether the program draws dark now: the desktop's choice, or the scheme the program chose for itself.
[[nodiscard]] bool isAppDarkMode();
/// Whether the desktop itself prefers dark (its settings portal, else its palette).
[[nodiscard]] bool isSystemDarkMode();

} // namespace velmora
