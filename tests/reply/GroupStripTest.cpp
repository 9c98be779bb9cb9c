#include "StoreFixture.h"
#include "TestReplyHost.h"
#include "reply/picker/ReplyGroupButton.h"
#include "reply/picker/ReplyGroupsView.h"
#include "reply/picker/StripEdgeFade.h"
#include "support/RealPointer.h"
#include "support/Windows.h"

#include <QTest>

namespace velmora::test {
namespace {

class GroupStrip : public StoreFixture {
protected:
    QStringList tabNames(const ReplyGroupsView &strip) const {
        QStringList names;
        for (const ReplyGroupButton *tab : strip.tabs()) {
            names.append(tab->group().name);
        }
        return names;
    }
    TestReplyHost host;
};

TEST_F(GroupStrip, AFreshStoreGetsItsFirstGroupOnce) {
    ReplyGroupsView first(store);
    EXPECT_EQ(groupNames(), QStringList{"Common"});
    EXPECT_EQ(tabNames(first), QStringList{"Common"});
    ReplyGroupsView second(store);
    second.reloadData();
    EXPECT_EQ(groupNames(), QStringList{"Common"});
}

TEST_F(GroupStrip, ColoursFollowThePlaceAndTheSearchGroupComesFirst) {
    addGroups({"one", "two", "three", "four", "five", "six"});
    ReplyGroupsView strip(store);
    const QList<QColor> &palette = ReplyGroupsView::palette();
    QList<ReplyGroupButton *> tabs = strip.tabs();
    ASSERT_EQ(tabs.size(), 6);
    EXPECT_EQ(tabs.at(5)->color(), palette.at(0));
    strip.loadSearchGroup();
    tabs = strip.tabs();
    ASSERT_EQ(tabs.size(), 7);
    EXPECT_EQ(tabs.first()->group().ID, -1);
    EXPECT_EQ(tabs.first()->color(), palette.at(0));
    EXPECT_EQ(tabs.at(1)->group().name, QStringLiteral("one"));
    EXPECT_EQ(tabs.at(1)->color(), palette.at(1));
    EXPECT_EQ(strip.selectedTab(), nullptr); // the owner selects
}

TEST_F(GroupStrip, SelectingAndSwitchingWrapRoundAndTellTheOwner) {
    addGroups({"one", "two", "three"});
    ReplyGroupsView strip(store);
    QStringList told;
    strip.setGroupChangedHandler([&](const ReplyGroupModel &group) { told.append(group.name); });
    strip.setDefaultGroup(std::nullopt);
    strip.setDefaultGroup(store.getReplyGroups().first()); // selected already: told again
    strip.setDefaultGroup(ReplyGroupModel{999, QStringLiteral("gone"), 0});
    EXPECT_EQ(told, (QStringList{"one", "one"}));
    strip.switchToPreviousGroup();
    strip.switchToNextGroup();
    strip.switchToNextGroup();
    EXPECT_EQ(told, (QStringList{"one", "one", "three", "one", "two"}));
    EXPECT_EQ(strip.selectedTab()->group().name, QStringLiteral("two"));
    const QList<ReplyGroupButton *> tabs = strip.tabs();
    EXPECT_EQ(
        std::count_if(tabs.cbegin(), tabs.cend(), [](const ReplyGroupButton *tab) { return tab->select(); }),
        1);
}

TEST_F(GroupStrip, TheSettingSaysWhetherPointingOrClickingSwitches) {
    addGroups({"one", "two", "three"});
    QWidget window;
    window.resize(400, 60);
    auto *strip = new ReplyGroupsView(store, &window);
    strip->setGeometry(10, 15, 380, 25);
    QStringList told;
    strip->setGroupChangedHandler([&](const ReplyGroupModel &group) { told.append(group.name); });
    strip->setDefaultGroup(std::nullopt);
    told.clear();
    ASSERT_TRUE(showAndWait(window));
    const auto centre = [&](int tab) {
        return strip->tabs().at(tab)->mapToGlobal(strip->tabs().at(tab)->rect().center());
    };
    ASSERT_TRUE(RealPointer::moveTo(centre(0) + QPoint(0, 40)));

    host.settings.segmentClickToChange = false;
    ASSERT_TRUE(RealPointer::moveTo(centre(0))); // the selected one: nothing
    ASSERT_TRUE(RealPointer::moveTo(centre(1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return told == QStringList{"two"}; }, 3000))
        << told.join(',').toStdString();

    // Tabs made anew under the resting pointer switch nothing until it moves.
    strip->reloadData();
    strip->setDefaultGroup(std::nullopt);
    QTest::qWait(200); // kept fixed: what is shown is that no switch comes
    EXPECT_EQ(told, (QStringList{"two", "one"}));

    host.settings.segmentClickToChange = true;
    ASSERT_TRUE(RealPointer::moveTo(centre(2)));
    QTest::qWait(100); // kept fixed: what is shown is that no switch comes
    EXPECT_EQ(told, (QStringList{"two", "one"}));
    ASSERT_TRUE(RealPointer::press());
    ASSERT_TRUE(RealPointer::release());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return told == QStringList{"two", "one", "three"};
        },
        3000))
        << told.join(',').toStdString();
}

// Tabs that do not fit scroll sideways; the edge behind which some are hidden fades, so that a tab cut there
// reads as more to come, and the fade moves as the strip scrolls.
TEST_F(GroupStrip, AnEdgeWithTabsBehindItFades) {
    addGroups({"Greetings", "Support", "Sales", "Shipping", "Holidays", "Drafts"});
    ReplyGroupsView strip(store);
    strip.resize(200, 25);
    ASSERT_TRUE(showAndWait(strip));
    const QList<StripEdgeFade *> fades = strip.findChildren<StripEdgeFade *>();
    ASSERT_EQ(fades.size(), 2);
    const auto shown = [&] {
        QList<bool> visible;
        for (const StripEdgeFade *fade : fades) {
            visible.append(fade->isVisible() && fade->geometry().intersects(strip.rect()));
        }
        return visible;
    };
    strip.setDefaultGroup(std::nullopt);
    EXPECT_EQ(shown(), (QList<bool>{false, true})); // more on the right only
    strip.switchToPreviousGroup();                  // wraps round to the last tab, which scrolls into view
    EXPECT_EQ(strip.selectedTab()->group().name, QStringLiteral("Drafts"));
    EXPECT_EQ(shown(), (QList<bool>{true, false}));
    strip.switchToNextGroup();
    EXPECT_EQ(shown(), (QList<bool>{false, true}));
    // Tabs that fit: no fade at all.
    strip.resize(900, 25);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == QList<bool>{false, false}; }, 3000));
}

} // namespace
} // namespace velmora::test
