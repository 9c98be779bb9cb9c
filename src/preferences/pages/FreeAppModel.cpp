#include "preferences/pages/FreeAppModel.h"

#include "account/catalogue/MyAppModel.h"
#include "foundation/bundle/DesktopEntryFile.h"
#include "foundation/bundle/Workspace.h"
#include "foundation/localization/Localization.h"
#include "preferences/window/PreferencesArtwork.h"

#include <QFile>

namespace velmora {

FreeAppModel FreeAppModel::modelWithIcon(const QString &icon, const QString &name, const QString &desc,
                                         const QString &link) {
    return {icon, name, desc, link, {}};
}

FreeAppModel FreeAppModel::fromEntry(const AppCatalogueEntry &entry) {
    const QString name = Localization::find(Localization::kDefaultTable, entry.key).value_or(entry.name);
    const QString desc = Localization::find(Localization::kDefaultTable, entry.key + QStringLiteral(" desc"))
                             .value_or(entry.description);
    return {entry.icon, name, desc, entry.link, entry.bundleId};
}

QList<FreeAppModel> FreeAppModel::allApps() {
    QList<FreeAppModel> rows;
    for (const AppCatalogueEntry &entry : AppCatalogueFile::entries()) {
        rows << fromEntry(entry);
    }
    return rows;
}

QIcon FreeAppModel::monogram(const QString &name) {
    // The catalogue's drawing, so that a row looks the same in the user centre and here.
    return MyAppModel::monogram(name);
}

QIcon FreeAppModel::appIcon() const {
    // An installed application names its icon in its desktop entry.
    if (!bundleId.isEmpty()) {
        if (const std::optional<QString> named = ext::AppInfoValue(QStringLiteral("Icon"), bundleId)) {
            const QIcon fromEntry = QFile::exists(*named) ? QIcon(*named) : QIcon::fromTheme(*named);
            if (!fromEntry.isNull()) {
                return fromEntry;
            }
        }
    }
    if (!icon.isEmpty()) {
        if (QIcon themed = QIcon::fromTheme(icon); !themed.isNull()) {
            return themed;
        }
        if (QFile::exists(PreferencesArtwork::path(icon))) {
            return PreferencesArtwork::icon(icon);
        }
    }
    return monogram(name);
}

} // namespace velmora
