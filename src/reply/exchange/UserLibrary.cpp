#include "reply/exchange/UserLibrary.h"

#include "platform/defaults/DefaultsStore.h"
#include "reply/store/KXCacheTools.h"
#include "settings/ConfigModel.h"

#include <QFileInfo>

namespace velmora {

UserLibrary UserLibrary::program() {
    return {&KXCacheTools::share(), DefaultsStore::standard()};
}

QString UserLibrary::dataFolder() const {
    return QFileInfo(store->path()).absolutePath();
}

std::optional<QByteArray> UserLibrary::configBytes() const {
    return defaults->data(ConfigModel::kDefaultsKey);
}

bool UserLibrary::storeConfig(const QByteArray &bytes) const {
    const PlistValue old = defaults->value(ConfigModel::kDefaultsKey);
    defaults->setValue(ConfigModel::kDefaultsKey, PlistValue(bytes));
    if (defaults->synchronize()) {
        return true;
    }
    defaults->setValue(ConfigModel::kDefaultsKey, old);
    return false;
}

} // namespace velmora
