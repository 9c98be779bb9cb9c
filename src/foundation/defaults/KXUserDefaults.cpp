#include "foundation/defaults/KXUserDefaults.h"

namespace velmora {

KXUserDefaults &KXUserDefaults::shared() {
    static KXUserDefaults instance;
    return instance;
}

UserDefaultsProxy::Store KXUserDefaults::userDefaults() const {
    return DefaultsStore::standard();
}

} // namespace velmora
