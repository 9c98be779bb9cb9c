// The account side's names for event monitors and theme observation: the kit's lists and slots under
// other names, so that either side's remove-all or last handler set is the one in force.
#include "support/FixedAppearance.h"
#include "support/Windows.h"
#include "widgets/appearance/ThemeObservation.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/input/EventMonitors.h"
#include "widgets/input/PostKeyboardEvent.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora;

TEST(EventMonitors, ListedOnTheOwnerEndedByEitherNameAndWithTheOwner) {
    QWidget window;
    auto *field = new QLineEdit(&window);
    ASSERT_TRUE(test::showAndWait(window));
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));

    QObject owner;
    EXPECT_FALSE(eventMonitors(&owner).has_value()) << "never kept one: no list";
    int seen = 0;
    addEventMonitors(&owner, EventMaskBits::KeyDown, [&](const InputEvent &) {
        ++seen;
        return true;
    });
    ASSERT_EQ(eventMonitors(&owner)->size(), 2);
    ASSERT_TRUE(postKeyboardEvent(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen == 1; })) << "one of the two sees a key, never both";
    QTest::qWait(100); // kept fixed: what is shown is that the other does not see it
    EXPECT_EQ(seen, 1);

    const MonitorToken elsewhere = EventMonitor::shared().addLocalMonitor(
        EventMaskBits::KeyDown, &window, [](const InputEvent &) { return true; });
    removeEventMonitor(&owner, elsewhere);
    EXPECT_FALSE(EventMonitor::shared().isActive(elsewhere)) << "a monitor never kept still ends";
    EXPECT_EQ(eventMonitors(&owner)->size(), 2);

    keepEventMonitor(&owner, elsewhere);
    keepEventMonitor(&owner, MonitorToken());
    removeAllMonitors(&owner);
    ASSERT_TRUE(eventMonitors(&owner).has_value());
    EXPECT_TRUE(eventMonitors(&owner)->isEmpty());
    ASSERT_TRUE(postKeyboardEvent(0));
    QTest::qWait(150); // kept fixed: what is shown is that no monitor sees it
    EXPECT_EQ(seen, 1) << "the kit's remove-all ended the account side's monitors";

    MonitorToken pending;
    {
        QObject brief;
        pending = addLocalEventMonitor(&brief, EventMaskBits::KeyDown, [&](const InputEvent &) {
            ++seen;
            return true;
        });
        EXPECT_TRUE(EventMonitor::shared().isActive(pending));
    }
    EXPECT_FALSE(EventMonitor::shared().isActive(pending)) << "a monitor ends with its owner";
}

TEST(ThemeObservation, OneSlotPerFamilyCalledOnChangesOnly) {
    test::FixedAppearance desktop;
    EXPECT_FALSE(isAppDarkMode());

    auto owner = std::make_unique<QObject>();
    QStringList calls;
    setAppThemeChangedHandler(owner.get(),
                              [&](QObject *, bool dark) { calls << QStringLiteral("first %1").arg(dark); });
    setAppThemeChangedHandler(owner.get(), [&](QObject *self, bool dark) {
        EXPECT_EQ(self, owner.get());
        calls << QStringLiteral("second %1").arg(dark);
    });
    EXPECT_TRUE(static_cast<bool>(appThemeChangedHandler(owner.get())));
    EXPECT_FALSE(static_cast<bool>(systemThemeChangedHandler(owner.get())));
    EXPECT_TRUE(calls.isEmpty()) << "not called when set";

    desktop.setScheme(ColorScheme::Dark);
    EXPECT_TRUE(isAppDarkMode());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !calls.isEmpty(); }));
    EXPECT_EQ(calls, QStringList{QStringLiteral("second 1")});

    setAppThemeChangedHandler(owner.get(), {});
    EXPECT_FALSE(static_cast<bool>(appThemeChangedHandler(owner.get())));
    desktop.setScheme(ColorScheme::Light);
    QTest::qWait(50); // kept fixed: what is shown is that no call comes
    EXPECT_EQ(calls.size(), 1);

    setAppThemeChangedHandler(owner.get(),
                              [&](QObject *, bool dark) { calls << QStringLiteral("again %1").arg(dark); });
    desktop.setScheme(ColorScheme::Dark);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls.last(), QStringLiteral("again 1"));

    owner.reset();
    desktop.setScheme(ColorScheme::Light);
    QTest::qWait(50); // kept fixed: what is shown is that no call comes
    EXPECT_EQ(calls.size(), 2) << "gone with its object";
}
