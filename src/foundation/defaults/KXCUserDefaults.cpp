#include "foundation/defaults/KXCUserDefaults.h"

namespace velmora {

KXCUserDefaults &KXCUserDefaults::share() {
    static KXCUserDefaults instance;
    return instance;
}

KXCUserDefaults::KXCUserDefaults() : m_userDefaults(DefaultsStore::standard()) {}

} // namespace velmora
