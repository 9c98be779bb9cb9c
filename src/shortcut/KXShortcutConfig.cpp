#include "shortcut/KXShortcutConfig.h"

namespace velmora {

KXShortcutConfig &KXShortcutConfig::share() {
    static KXShortcutConfig config;
    return config;
}

} // namespace velmora
