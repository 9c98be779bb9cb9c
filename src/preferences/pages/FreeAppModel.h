#pragma once

#include "foundation/bundle/AppCatalogueFile.h"

#include <QIcon>
#include <QList>
#include <QString>

namespace velmora {

/// One row of the Free Apps page: its icon, its name and one-line description in the language in force, and
/// the address of its web page.
struct FreeAppModel {
    /// The icon's name in the icon theme.
    QString icon;
    QString name;
    QString desc;
    QString link;
    /// The desktop-file id of the application.
    QString bundleId;

    [[nodiscard]] static FreeAppModel modelWithIcon(const QString &icon, const QString &name,
                                                    const QString &desc, const QString &link);
    /// A row of the shipped list: name and description from the tables when they have the row's key (the
    /// description under the key followed by " desc"), else the list's own English texts.
    [[nodiscard]] static FreeAppModel fromEntry(const AppCatalogueEntry &entry);
    /// Every row of the shipped list, in its order.
    [[nodiscard]] static QList<FreeAppModel> allApps();

    /// The picture: the installed application's own icon, else the icon theme's, else a drawn monogram.
    [[nodiscard]] QIcon appIcon() const;
    /// A rounded tile with the name's first letter, in a colour that the name decides.
    [[nodiscard]] static QIcon monogram(const QString &name);

    friend bool operator==(const FreeAppModel &, const FreeAppModel &) = default;
};

} // namespace velmora
