#pragma once

#include "app/AppManager.h"

namespace velmora {

/// The windows and work of the other folders that the program hands its controller: the one place where they
/// are connected.
[[nodiscard]] AppManager::Providers programProviders();

} // namespace velmora
