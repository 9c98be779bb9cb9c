// Block-driven searches and removals in lists.
#include "foundation/list/ListExtensions.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace velmora;

TEST(ListBlocks, ContainsReportsAHitThroughTheStopFlag) {
    const QList<int> list = {3, 8, 5, 8};
    QList<qsizetype> seen;
    EXPECT_TRUE(kit::containsObjectUsingBlock(list, [&](const int &value, qsizetype index, bool &stop) {
        seen.append(index);
        stop = value == 5;
    }));
    EXPECT_EQ(seen, (QList<qsizetype>{0, 1, 2})); // the walk ends at the hit
    EXPECT_FALSE(kit::containsObjectUsingBlock(list, [](const int &, qsizetype, bool &) {}));
    EXPECT_FALSE(
        kit::containsObjectUsingBlock(QList<int>{}, [](const int &, qsizetype, bool &stop) { stop = true; }));
    EXPECT_FALSE(kit::containsObjectUsingBlock(list, kit::HitBlock<int>()));
}

TEST(ListBlocks, CollectingGivesNothingOnlyWhenTheWalkRanOutEmpty) {
    const QList<int> list = {3, 8, 5, 8};
    EXPECT_EQ(kit::containsObjectsUsingBlock(list, [](const int &v, qsizetype, bool &) { return v == 8; }),
              (QList<int>{8, 8}));
    EXPECT_FALSE(kit::containsObjectsUsingBlock(list, [](const int &, qsizetype, bool &) { return false; }));
    // Stopped on the first element: an empty list, not nothing.
    const auto stopped = kit::containsObjectsUsingBlock(list, [](const int &, qsizetype, bool &stop) {
        stop = true;
        return false;
    });
    ASSERT_TRUE(stopped.has_value());
    EXPECT_TRUE(stopped->isEmpty());
    // The element at which the walk stops is still considered.
    EXPECT_EQ(kit::containsObjectsUsingBlock(list,
                                             [](const int &v, qsizetype, bool &stop) {
                                                 stop = v == 5;
                                                 return v >= 5;
                                             }),
              (QList<int>{8, 5}));
    EXPECT_FALSE(kit::containsObjectsUsingBlock(list, kit::TestBlock<int>()));
}

TEST(ListBlocks, RemovalTakesEveryEqualElementAndMayChangeTheListMeanwhile) {
    QStringList list = {"a", "b", "a", "c", "b", "d"};
    kit::removeObjectsUsingBlock(list, [](const QString &s, qsizetype, bool &) { return s == "a"; });
    EXPECT_EQ(list, (QStringList{"b", "c", "b", "d"}));

    list = {"a", "b", "c", "b"};
    kit::removeObjectsUsingBlock(list, [](const QString &s, qsizetype, bool &stop) {
        stop = s == "b";
        return s != "c";
    });
    EXPECT_EQ(list, (QStringList{"c"})); // "a", then every "b", then the stop

    // The walk goes over the list as it was, though the block empties it.
    list = {"x", "y"};
    QStringList seen;
    kit::removeObjectsUsingBlock(list, [&](const QString &s, qsizetype, bool &) {
        seen.append(s);
        list.clear();
        return false;
    });
    EXPECT_EQ(seen, (QStringList{"x", "y"}));
    EXPECT_TRUE(list.isEmpty());

    list = {"x"};
    kit::removeObjectsUsingBlock(list, kit::TestBlock<QString>());
    EXPECT_EQ(list, (QStringList{"x"}));
}
