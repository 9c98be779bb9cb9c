#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

/// One application of the shipped list of applications (apps.json), as the Free Apps page and the account
/// centre's catalogue show them.
struct AppCatalogueEntry {
    /// The key of the texts: the name is looked up under it, the description under it followed by " desc".
    QString key;
    /// The English name and description, shown when the tables have no text for the key.
    QString name;
    QString description;
    /// The product's web page; empty when it has none.
    QString link;
    /// The icon's name in the desktop's icon theme.
    QString icon;
    /// The desktop-file id of the main edition, and of further free and paid editions.
    QString bundleId;
    std::optional<QStringList> freeBundleIds;
    std::optional<QStringList> purchaseBundleIds;

    friend bool operator==(const AppCatalogueEntry &, const AppCatalogueEntry &) = default;
};

/// The list of applications: "apps.json" from the data folders (where a distributor puts its own), else the
/// one built into the program. Described in docs/apps-catalogue.md.
namespace AppCatalogueFile {

/// The rows of the file in use, in their order; rows without a key or a desktop-file id are left out.
[[nodiscard]] QList<AppCatalogueEntry> entries();
/// The rows of such a file's bytes; absent, with `why`, when they are not such a file.
[[nodiscard]] std::optional<QList<AppCatalogueEntry>> parse(const QByteArray &bytes, QString *why = nullptr);
/// Where the file in use is.
[[nodiscard]] QString path();

} // namespace AppCatalogueFile

} // namespace velmora
