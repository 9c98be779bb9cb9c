#include "preferences/PreferencesHost.h"

namespace velmora {

namespace {
PreferencesHost *g_host = nullptr;
}

PreferencesHost *PreferencesHost::share() {
    return g_host;
}

void PreferencesHost::install(PreferencesHost *host) {
    g_host = host;
}

} // namespace velmora
