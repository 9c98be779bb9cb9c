#include "widgets/hud/KXHudConfig.h"

namespace velmora {

KXHudConfig &KXHudConfig::share() {
    static KXHudConfig config;
    return config;
}

} // namespace velmora
