#pragma once

namespace velmora {

/// Whether a compositing manager runs on the display (one owns _NET_WM_CM_S<screen>): only then do the
/// translucent parts of a window show what lies behind it. Without one they come out black, and a window with
/// rounded corners needs a shape instead.
[[nodiscard]] bool isCompositing();

} // namespace velmora
