#include "preferences/pages/FreeAppModel.h"

#include "foundation/bundle/DesktopEntryFile.h"
#include "foundation/bundle/Workspace.h"
#include "foundation/localization/Localization.h"
#include "preferences/window/PreferencesArtwork.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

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
    QPixmap pixmap(96, 96);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const int hue = int(qHash(name) % 360);
    QLinearGradient fill(0, 0, 96, 96);
    fill.setColorAt(0, QColor::fromHsv(hue, 120, 200));
    fill.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 160, 140));
    QPainterPath tile;
    tile.addRoundedRect(QRectF(4, 4, 88, 88), 22, 22);
    painter.fillPath(tile, fill);
    QFont font = painter.font();
    font.setPixelSize(46);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString letter = name.trimmed().isEmpty() ? QStringLiteral("?") : name.trimmed().left(1).toUpper();
    painter.drawText(QRectF(4, 4, 88, 88), Qt::AlignCenter, letter);
    return QIcon(pixmap);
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
