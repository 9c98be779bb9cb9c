#pragma once

#include "account/catalogue/AppCategoryType.h"
#include "foundation/bundle/AppCatalogueFile.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

/// One application of the maker's catalogue, as the user centre shows it. A bundle identifier is a
/// desktop-file id: an edition is installed when the XDG data folders hold its desktop entry. Every question
/// below looks at the folders afresh, so an application installed meanwhile counts at the next call.
struct MyAppModel {
    /// The icon's name in the desktop's icon theme.
    QString icon;
    /// In the language in force when the row was made.
    QString name;
    QString desc;
    /// The product page, opened for a row that is not installed; empty for none.
    QString link;
    /// The main edition, and further free and paid editions.
    QString bundleId;
    std::optional<QStringList> purchaseBundleIds;
    std::optional<QStringList> freeBundleIds;

    /// A row of the catalogue file: the name from the string tables under the row's key, else the file's own.
    [[nodiscard]] static MyAppModel fromEntry(const AppCatalogueEntry &entry);
    /// Every row of the catalogue file, sorted by `sorted`.
    [[nodiscard]] static QList<MyAppModel> allApps();
    /// The rows made of those entries, sorted by `sorted`.
    [[nodiscard]] static QList<MyAppModel> allApps(const QList<AppCatalogueEntry> &entries);
    /// Rows with a paid edition installed first, then rows with any other edition installed, then the rest;
    /// rows of one kind keep their order.
    [[nodiscard]] static QList<MyAppModel> sorted(QList<MyAppModel> rows);
    /// The rows that the filter keeps, in their order.
    [[nodiscard]] static QList<MyAppModel> filtered(const QList<MyAppModel> &rows, AppCategoryType type);

    /// Any edition (main, free or paid) is installed.
    [[nodiscard]] bool isInstalled() const;
    /// A paid edition is installed; the main and free editions never make a row purchased.
    [[nodiscard]] bool isPurchased() const;
    /// The edition a click starts: a paid one (in list order) before the main one before a free one; none
    /// when nothing is installed.
    [[nodiscard]] std::optional<QString> installedBundleId() const;
    /// The installed edition's own icon, else the icon theme's `icon`, else a drawn monogram of the name.
    [[nodiscard]] QIcon appIcon() const;

    /// A rounded tile with the name's first letter, in colours that the name decides.
    [[nodiscard]] static QIcon monogram(const QString &name);

    friend bool operator==(const MyAppModel &, const MyAppModel &) = default;
};

/// How many rows of the list each filter keeps.
struct AppCounts {
    qint64 all = 0;
    qint64 purchased = 0;
    qint64 installed = 0;
    qint64 notInstalled = 0;

    [[nodiscard]] static AppCounts of(const QList<MyAppModel> &rows);
    [[nodiscard]] qint64 count(AppCategoryType type) const;
};

} // namespace velmora
