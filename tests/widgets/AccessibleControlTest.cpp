// What a screen reader finds of controls that draw themselves: their role, name, state and press action.
#include "widgets/access/AccessibleControl.h"

#include "support/AccessibleTree.h"
#include "widgets/controls/KXCControl.h"

#include <QAccessibleActionInterface>
#include <QWidget>

#include <gtest/gtest.h>

using namespace velmora;

TEST(AccessibleControl, ADrawnControlIsAButtonWhosePressIsAClick) {
    QWidget window;
    auto *control = new KXCControl(&window);
    control->setAccessibleName(QStringLiteral("Send code"));
    control->setToolTip(QStringLiteral("Sends a code by text message"));
    int clicks = 0;
    QObject::connect(control, &KXCControl::clicked, [&] { ++clicks; });
    window.show();

    QAccessibleInterface *button =
        test::findAccessible(&window, QAccessible::Button, QStringLiteral("Send code"));
    ASSERT_NE(button, nullptr) << test::describeAccessibleTree(&window).toStdString();
    EXPECT_EQ(button->text(QAccessible::Description), QStringLiteral("Sends a code by text message"));
    EXPECT_TRUE(test::pressAccessible(button));
    EXPECT_EQ(clicks, 1);

    // A disabled control offers no press, as it takes no click.
    control->setEnabled(false);
    EXPECT_FALSE(test::pressAccessible(button));
    EXPECT_EQ(clicks, 1);
}

TEST(AccessibleControl, ATabReportsWhetherItIsTheSelectedOneAndATraitChangeIsSeen) {
    QWidget window;
    auto *tab = new KXCControl(&window);
    tab->setAccessibleName(QStringLiteral("Common"));
    bool selected = false;
    int presses = 0;
    setAccessibleTraits(tab, {QAccessible::PageTab,
                              [&] {
                                  ++presses;
                                  selected = true;
                              },
                              [&] { return selected; }});
    window.show();

    QAccessibleInterface *element =
        test::findAccessible(&window, QAccessible::PageTab, QStringLiteral("Common"));
    ASSERT_NE(element, nullptr) << test::describeAccessibleTree(&window).toStdString();
    EXPECT_TRUE(element->state().selectable);
    EXPECT_FALSE(element->state().selected);
    EXPECT_TRUE(test::pressAccessible(element));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(element->state().selected);

    // Made a list item later: the interface that Qt keeps reads the new traits.
    setAccessibleTraits(tab, {QAccessible::ListItem, {}, {}});
    EXPECT_EQ(element->role(), QAccessible::ListItem);
    EXPECT_FALSE(test::pressAccessible(element));
}
