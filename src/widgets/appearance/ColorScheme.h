#pragma once

namespace velmora {

/// Light or dark drawing.
enum class ColorScheme { Light, Dark };

} // namespace velmora
