#include "account/catalogue/MyAppModel.h"

#include "foundation/bundle/Workspace.h"
#include "foundation/localization/Localization.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace velmora {

MyAppModel MyAppModel::fromEntry(const AppCatalogueEntry &entry) {
    const QString name = Localization::find(Localization::kDefaultTable, entry.key).value_or(entry.name);
    return {entry.icon, name, {}, entry.link, entry.bundleId, entry.purchaseBundleIds, entry.freeBundleIds};
}

QList<MyAppModel> MyAppModel::allApps() {
    return allApps(AppCatalogueFile::entries());
}

QList<MyAppModel> MyAppModel::allApps(const QList<AppCatalogueEntry> &entries) {
    QList<MyAppModel> rows;
    rows.reserve(entries.size());
    for (const AppCatalogueEntry &entry : entries) {
        rows << fromEntry(entry);
    }
    return sorted(std::move(rows));
}

QList<MyAppModel> MyAppModel::sorted(QList<MyAppModel> rows) {
    // Each row's key is asked of the folders once, not at every comparison.
    QList<std::pair<int, MyAppModel>> keyed;
    keyed.reserve(rows.size());
    for (MyAppModel &row : rows) {
        const int key = (row.isPurchased() ? 2 : 0) + (row.isInstalled() ? 1 : 0);
        keyed.append({key, std::move(row)});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<MyAppModel> result;
    result.reserve(keyed.size());
    for (auto &[key, row] : keyed) {
        result << std::move(row);
    }
    return result;
}

QList<MyAppModel> MyAppModel::filtered(const QList<MyAppModel> &rows, AppCategoryType type) {
    QList<MyAppModel> kept;
    for (const MyAppModel &row : rows) {
        const bool keep = type == AppCategoryType::all ||
                          (type == AppCategoryType::purchased && row.isPurchased()) ||
                          (type == AppCategoryType::installed && row.isInstalled()) ||
                          (type == AppCategoryType::none && !row.isInstalled());
        if (keep) {
            kept << row;
        }
    }
    return kept;
}

bool MyAppModel::isInstalled() const {
    QStringList ids{bundleId};
    ids << freeBundleIds.value_or(QStringList()) << purchaseBundleIds.value_or(QStringList());
    ids.removeDuplicates();
    return std::any_of(ids.cbegin(), ids.cend(), [](const QString &id) { return ext::AppIsInstalled(id); });
}

bool MyAppModel::isPurchased() const {
    const QStringList ids = purchaseBundleIds.value_or(QStringList());
    return std::any_of(ids.cbegin(), ids.cend(), [](const QString &id) { return ext::AppIsInstalled(id); });
}

std::optional<QString> MyAppModel::installedBundleId() const {
    QStringList candidates = purchaseBundleIds.value_or(QStringList());
    candidates << bundleId << freeBundleIds.value_or(QStringList());
    for (const QString &id : std::as_const(candidates)) {
        if (ext::AppIsInstalled(id)) {
            return id;
        }
    }
    return std::nullopt;
}

QIcon MyAppModel::appIcon() const {
    // An installed edition names its own icon in its desktop entry: a theme name or a file.
    if (const std::optional<QString> installed = installedBundleId()) {
        if (const std::optional<QString> named = ext::AppInfoValue(QStringLiteral("Icon"), *installed)) {
            const bool isFile = QFileInfo(*named).isAbsolute();
            const QIcon own =
                isFile ? (QFileInfo::exists(*named) ? QIcon(*named) : QIcon()) : QIcon::fromTheme(*named);
            if (!own.isNull()) {
                return own;
            }
        }
    }
    if (!icon.isEmpty()) {
        if (const QIcon themed = QIcon::fromTheme(icon); !themed.isNull()) {
            return themed;
        }
    }
    return monogram(name);
}

QIcon MyAppModel::monogram(const QString &name) {
    constexpr int kSide = 120;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The same colours for a name in every run (qHash is seeded anew in each process).
    quint32 hash = 2166136261U;
    for (const QChar c : name) {
        hash = (hash ^ c.unicode()) * 16777619U;
    }
    const int hue = int(hash % 360U);
    const QRectF tile(6, 6, kSide - 12, kSide - 12);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, QColor::fromHsv(hue, 110, 215));
    fill.setColorAt(1, QColor::fromHsv((hue + 35) % 360, 170, 150));
    QPainterPath shape;
    shape.addRoundedRect(tile, 26, 26);
    painter.fillPath(shape, fill);
    QFont font = painter.font();
    font.setPixelSize(58);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString trimmed = name.trimmed();
    painter.drawText(tile, Qt::AlignCenter,
                     trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper());
    return QIcon(pixmap);
}

AppCounts AppCounts::of(const QList<MyAppModel> &rows) {
    AppCounts counts;
    counts.all = rows.size();
    for (const MyAppModel &row : rows) {
        const bool installed = row.isInstalled();
        counts.installed += installed ? 1 : 0;
        counts.notInstalled += installed ? 0 : 1;
        counts.purchased += row.isPurchased() ? 1 : 0;
    }
    return counts;
}

qint64 AppCounts::count(AppCategoryType type) const {
    switch (type) {
    case AppCategoryType::all:
        return all;
    case AppCategoryType::purchased:
        return purchased;
    case AppCategoryType::installed:
        return installed;
    case AppCategoryType::none:
        return notInstalled;
    }
    return 0;
}

} // namespace velmora
