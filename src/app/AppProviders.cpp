#include "app/AppProviders.h"

namespace velmora {

AppManager::Providers programProviders() {
    AppManager::Providers providers;
    return providers;
}

} // namespace velmora
