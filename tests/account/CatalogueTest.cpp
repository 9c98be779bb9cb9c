// The catalogue of the maker's applications: which edition counts as installed, purchased and started, the
// order of the rows, the shipped rows, and the rules of the cards that show them.
#include "account/catalogue/MyAppModel.h"
#include "account/centre/CardLift.h"
#include "account/centre/MyAppsView.h"
#include "account/centre/UserAppsView.h"
#include "support/InstalledApps.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace velmora::test {
namespace {

/// A catalogue of the shape the user centre was drawn for: 26 rows, six with paid editions (the first with
/// two), ten with one free edition, one of them with both, eleven with neither.
QList<AppCatalogueEntry> fixtureCatalogue() {
    QList<AppCatalogueEntry> rows;
    auto add = [&rows](const QString &id, std::optional<QStringList> paid, std::optional<QStringList> free) {
        rows << AppCatalogueEntry{id,
                                  id,
                                  {},
                                  QStringLiteral("https://example.org/") + id,
                                  {},
                                  id,
                                  std::move(free),
                                  std::move(paid)};
    };
    add(QStringLiteral("alpha"), QStringList{QStringLiteral("alpha.pro"), QStringLiteral("alpha.studio")},
        std::nullopt);
    for (int i = 1; i <= 4; ++i) {
        add(QStringLiteral("paid%1").arg(i), QStringList{QStringLiteral("paid%1.pro").arg(i)}, std::nullopt);
    }
    add(QStringLiteral("both"), QStringList{QStringLiteral("both.pro")},
        QStringList{QStringLiteral("both.lite")});
    for (int i = 1; i <= 9; ++i) {
        add(QStringLiteral("free%1").arg(i), std::nullopt, QStringList{QStringLiteral("free%1.lite").arg(i)});
    }
    for (int i = 1; i <= 11; ++i) {
        add(QStringLiteral("plain%1").arg(i), std::nullopt, std::nullopt);
    }
    return rows;
}

MyAppModel row(const QList<MyAppModel> &rows, const QString &bundleId) {
    for (const MyAppModel &r : rows) {
        if (r.bundleId == bundleId) {
            return r;
        }
    }
    ADD_FAILURE() << "no row " << bundleId.toStdString();
    return {};
}

/// A one-colour picture file for an entry's Icon line.
QString iconFile(const QString &folder, const QString &name, Qt::GlobalColor color) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

QColor middle(const QIcon &icon) {
    return icon.pixmap(QSize(32, 32), 1.0).toImage().pixelColor(16, 16);
}

TEST(Catalogue, EditionRulesOnACatalogueOfTheStatedShape) {
    InstalledApps apps;
    const QList<AppCatalogueEntry> entries = fixtureCatalogue();
    ASSERT_EQ(entries.size(), 26);
    const auto count = [&entries](auto test) {
        return std::count_if(entries.cbegin(), entries.cend(), test);
    };
    EXPECT_EQ(count([](const AppCatalogueEntry &e) { return e.purchaseBundleIds.has_value(); }), 6);
    EXPECT_EQ(count([](const AppCatalogueEntry &e) { return e.freeBundleIds.has_value(); }), 10);

    // Nothing installed: no row is, and the rows keep their order.
    QList<MyAppModel> rows = MyAppModel::allApps(entries);
    ASSERT_EQ(rows.size(), 26);
    EXPECT_EQ(rows.first().bundleId, QStringLiteral("alpha"));
    const MyAppModel nothing = row(rows, QStringLiteral("plain3"));
    EXPECT_FALSE(nothing.isInstalled());
    EXPECT_FALSE(nothing.isPurchased());
    EXPECT_EQ(nothing.installedBundleId(), std::nullopt);
    EXPECT_EQ(middle(nothing.appIcon()), middle(MyAppModel::monogram(nothing.name)));

    const QTemporaryDir icons;
    struct Case {
        QString what;
        QStringList installed;
        QString row;
        bool isInstalled;
        bool isPurchased;
        std::optional<QString> started;
    };
    const Case cases[] = {
        {QStringLiteral("main edition alone"),
         {QStringLiteral("plain5")},
         QStringLiteral("plain5"),
         true,
         false,
         QStringLiteral("plain5")},
        {QStringLiteral("a free edition alone"),
         {QStringLiteral("free2.lite")},
         QStringLiteral("free2"),
         true,
         false,
         QStringLiteral("free2.lite")},
        {QStringLiteral("main and paid: the paid one starts"),
         {QStringLiteral("paid1"), QStringLiteral("paid1.pro")},
         QStringLiteral("paid1"),
         true,
         true,
         QStringLiteral("paid1.pro")},
        {QStringLiteral("the second paid edition"),
         {QStringLiteral("alpha.studio")},
         QStringLiteral("alpha"),
         true,
         true,
         QStringLiteral("alpha.studio")},
        {QStringLiteral("main and free: the main one starts"),
         {QStringLiteral("both.lite"), QStringLiteral("both")},
         QStringLiteral("both"),
         true,
         false,
         QStringLiteral("both")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        for (const QString &id : c.installed) {
            apps.install(id, {}, {QStringLiteral("Icon=") + iconFile(icons.path(), id, Qt::red)});
        }
        // The edition that starts is the one whose icon shows.
        apps.install(*c.started, {},
                     {QStringLiteral("Icon=") + iconFile(icons.path(), *c.started + "-own", Qt::blue)});
        const MyAppModel r = row(MyAppModel::allApps(entries), c.row);
        EXPECT_EQ(r.isInstalled(), c.isInstalled);
        EXPECT_EQ(r.isPurchased(), c.isPurchased);
        EXPECT_EQ(r.installedBundleId(), c.started);
        EXPECT_EQ(middle(r.appIcon()), QColor(Qt::blue));
        for (const QString &id : c.installed) {
            apps.uninstall(id);
        }
    }

    // A hidden entry counts as removed.
    apps.install(QStringLiteral("paid2.pro"), {}, {QStringLiteral("Hidden=true")});
    EXPECT_FALSE(row(MyAppModel::allApps(entries), QStringLiteral("paid2")).isInstalled());

    // Paid first, then any other installed edition, each kind in catalogue order; the filters and counts
    // agree with the rows.
    apps.install(QStringLiteral("plain9"));
    apps.install(QStringLiteral("free4.lite"));
    apps.install(QStringLiteral("paid3.pro"));
    rows = MyAppModel::allApps(entries);
    QStringList first;
    for (qsizetype i = 0; i < 4; ++i) {
        first << rows.at(i).bundleId;
    }
    EXPECT_EQ(first, (QStringList{QStringLiteral("paid3"), QStringLiteral("free4"), QStringLiteral("plain9"),
                                  QStringLiteral("alpha")}));
    const AppCounts counts = AppCounts::of(rows);
    EXPECT_EQ(counts.all, 26);
    EXPECT_EQ(counts.purchased, 1);
    EXPECT_EQ(counts.installed, 3);
    EXPECT_EQ(counts.notInstalled, 23);
    for (const AppCategoryType type : AppCategory::allCases()) {
        EXPECT_EQ(MyAppModel::filtered(rows, type).size(), counts.count(type))
            << AppCategory::rawValue(type).toStdString();
    }
    EXPECT_EQ(MyAppModel::filtered(rows, AppCategoryType::purchased).first().bundleId,
              QStringLiteral("paid3"));
}

TEST(Catalogue, TheShippedRowsClaimNoPaidEditionAndVelmoraLeadsOnceInstalled) {
    InstalledApps apps;
    const QList<AppCatalogueEntry> shipped = AppCatalogueFile::entries();
    ASSERT_EQ(shipped.size(), 26);
    for (const AppCatalogueEntry &entry : shipped) {
        EXPECT_TRUE(entry.purchaseBundleIds.value_or(QStringList()).isEmpty()) << entry.key.toStdString();
    }
    EXPECT_EQ(AppCounts::of(MyAppModel::allApps()).installed, 0);

    apps.install(QStringLiteral("app.velmora.Velmora"));
    const QList<MyAppModel> rows = MyAppModel::allApps();
    EXPECT_EQ(rows.first().name, QStringLiteral("Velmora"));
    EXPECT_TRUE(rows.first().isInstalled());
    EXPECT_FALSE(rows.first().isPurchased());
    const AppCounts counts = AppCounts::of(rows);
    EXPECT_EQ(counts.installed, 1);
    EXPECT_EQ(counts.notInstalled, 25);
    EXPECT_EQ(counts.purchased, 0);
}

TEST(Catalogue, FilterNamesAreExact) {
    EXPECT_EQ(AppCategory::fromRawValue(QStringLiteral("Not Installed")), AppCategoryType::none);
    EXPECT_EQ(AppCategory::fromRawValue(QStringLiteral("not installed")), std::nullopt);
    EXPECT_EQ(AppCategory::fromRawValue(QStringLiteral("Paid")), std::nullopt);
    for (const AppCategoryType type : AppCategory::allCases()) {
        EXPECT_EQ(AppCategory::fromRawValue(AppCategory::rawValue(type)), type);
    }
}

TEST(Catalogue, CardRules) {
    // The lift: 10 points wider around the centre, nothing for a card too small to lift.
    EXPECT_EQ(cardLift({200, 100}), (CardLift{1.05, QPointF(-5, -2.5)}));
    EXPECT_EQ(cardLift({20, 100}), CardLift{});
    EXPECT_EQ(cardLift({100, 20}), CardLift{});

    struct Share {
        qint64 total, count, percent;
    };
    for (const Share &s : {Share{0, 0, 0}, Share{26, 1, 3}, Share{26, 3, 11}, Share{26, 26, 100}}) {
        EXPECT_EQ(UserAppsView::percentage(s.total, s.count), s.percent) << s.total << '/' << s.count;
    }
    UserAppsView card(false);
    card.update(0, 0);
    EXPECT_EQ(card.totalCountLabel()->text(), QStringLiteral("/ 0"));
    EXPECT_EQ(card.progressLabel()->text(), QStringLiteral("0%"));
    card.update(26, 3);
    EXPECT_EQ(card.appCountLabel()->text(), QStringLiteral("3"));
    EXPECT_EQ(card.totalCountLabel()->text(), QStringLiteral("/ 26"));
    EXPECT_EQ(card.progressLabel()->text(), QStringLiteral("11%"));
    EXPECT_EQ(card.titleLabel()->text(), QStringLiteral("Installed Apps"));
    card.setIsPurchased(true);
    EXPECT_EQ(card.titleLabel()->text(), QStringLiteral("Purchased Apps"));

    // Grid columns of at least 180 points, 15 apart.
    EXPECT_EQ(MyAppsView::itemSizeFor(580), QSizeF(183, 150));
    EXPECT_EQ(MyAppsView::itemSizeFor(600), QSizeF(190, 150));
    EXPECT_EQ(MyAppsView::itemSizeFor(100), QSizeF(100, 150));
    EXPECT_EQ(MyAppsView::itemSizeFor(0), std::nullopt);
}

} // namespace
} // namespace velmora::test
