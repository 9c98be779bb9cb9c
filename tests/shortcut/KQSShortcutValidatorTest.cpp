#include "shortcut/KQSShortcutValidator.h"

#include "LayoutInForce.h"
#include "platform/input/VirtualKey.h"
#include "shortcut/DesktopMainMenu.h"
#include "shortcut/KQSLocalizedString.h"
#include "shortcut/KQSShortcutMonitor.h"
#include "support/ForeignProgram.h"
#include "support/Keycodes.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr quint64 kShift = 0x20000;
constexpr quint64 kControl = 0x40000;
constexpr quint64 kOption = 0x80000;
constexpr quint64 kCommand = 0x100000;

TEST(KQSShortcutValidator, AcceptsWhatCanBeAHotKey) {
    struct Case {
        qint64 key;
        quint64 flags;
        bool shared;
        bool fresh;
    };
    const Case cases[] = {
        {VirtualKey::F5, 0, true, true},
        {VirtualKey::F20, 0, true, true},
        {VirtualKey::F5, kShift, true, true},
        {VirtualKey::A, 0, false, false},
        {VirtualKey::A, kShift, false, false},
        {VirtualKey::A, kControl, true, true},
        {VirtualKey::A, kCommand | kShift, true, true},
        {VirtualKey::A, kOption, true, false},
        {VirtualKey::Space, kOption, true, true},
        {VirtualKey::Escape, kOption, true, true},
    };
    const KQSShortcutValidator fresh;
    for (const Case &c : cases) {
        const KQSShortcut shortcut(c.key, c.flags);
        EXPECT_EQ(KQSShortcutValidator::sharedValidator().isShortcutValid(shortcut), c.shared)
            << shortcut.description().toStdString();
        EXPECT_EQ(fresh.isShortcutValid(shortcut), c.fresh) << shortcut.description().toStdString();
        // No X11 system refuses Option-only hot keys.
        EXPECT_TRUE(fresh.isShortcutValidWithOptionModifier(shortcut));
    }
    EXPECT_TRUE(fresh.isShortcutsValidWithOptionModifier({}));
}

TEST(KQSShortcutValidator, FindsMenuItemsWithTheShortcutAndNamesThem) {
    QMenu menu;
    menu.addAction(QStringLiteral("&Quit"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu *sub = menu.addMenu(QStringLiteral("Edit"));
    sub->addAction(QStringLiteral("Paste && Match"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    menu.addAction(QStringLiteral("Keypad"))
        ->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_1)));

    const KQSShortcutValidator validator;
    QString explanation = QStringLiteral("untouched");
    EXPECT_FALSE(validator.isShortcutAlreadyTakenInMenu(KQSShortcut(VirtualKey::Q, kControl | kShift), &menu,
                                                        &explanation));
    EXPECT_EQ(explanation, QStringLiteral("untouched"));
    EXPECT_TRUE(validator.isShortcutAlreadyTakenInMenu(KQSShortcut(VirtualKey::Q, kControl), &menu, nullptr));
    ASSERT_TRUE(validator.isShortcutAlreadyTakenInMenu(KQSShortcut(VirtualKey::V, kControl | kShift), &menu,
                                                       &explanation));
    EXPECT_TRUE(explanation.contains(QStringLiteral("‘Paste & Match’"))) << explanation.toStdString();
    // A keypad chord is another key than the digit row's.
    EXPECT_FALSE(validator.isShortcutAlreadyTakenInMenu(KQSShortcut(VirtualKey::Digit1, kControl), &menu));
}

// Without a menu of its own the program's main menu is the desktop's editing chords, Ctrl ones as this
// desktop types them, and the terminals' paste chords; a chord beside them is free.
TEST(KQSShortcutValidator, TheDesktopsEditingChordsAreTakenByTheMainMenu) {
    KQSShortcutMonitor monitor;
    const KQSShortcutValidator validator(&monitor);
    const struct {
        qint64 key;
        quint64 flags;
        const char *item; // empty: free
    } cases[] = {
        {VirtualKey::X, kControl, "Cut"},        {VirtualKey::C, kControl, "Copy"},
        {VirtualKey::V, kControl, "Paste"},      {VirtualKey::V, kControl | kShift, "Paste"},
        {VirtualKey::Help, kShift, "Paste"}, // Shift+Insert
        {VirtualKey::Z, kControl, "Undo"},       {VirtualKey::Z, kControl | kShift, "Redo"},
        {VirtualKey::A, kControl, "Select All"}, {VirtualKey::A, kControl | kShift, ""},
        {VirtualKey::V, kCommand, ""},           {VirtualKey::V, kControl | kOption, ""},
        {VirtualKey::Help, kControl, ""},
    };
    for (const auto &c : cases) {
        const KQSShortcut shortcut(c.key, c.flags);
        SCOPED_TRACE(shortcut.description().toStdString());
        QString explanation;
        EXPECT_EQ(validator.isShortcutAlreadyTakenBySystem(shortcut, &explanation), *c.item != 0);
        if (*c.item != 0) {
            EXPECT_EQ(
                explanation,
                KQSLocalizedString(QStringLiteral("This shortcut cannot be used because it is already used "
                                                  "by the menu item ‘%@’."))
                    .replace(QStringLiteral("%@"), KQSLocalizedString(QLatin1String(c.item))));
        }
    }
    // A menu that the program sets is asked instead.
    QMenu own;
    KQSShortcutValidator withMenu(&monitor);
    withMenu.setMainMenu(&own);
    EXPECT_FALSE(withMenu.isShortcutAlreadyTakenBySystem(KQSShortcut(VirtualKey::V, kControl)));
}

// A menu's chord is the letter that the key types in the layout in force, wherever that key is: on AZERTY
// the key where a US keyboard has Q types a, on QWERTZ the one where it has Y types z. The desktop's editing
// chords are refused by the letter of any Latin layout of the keymap, and by the US letter without one.
TEST(KQSShortcutValidator, MenuChordsAreTheLettersThatTheKeymapTypes) {
    KQSShortcutMonitor monitor;
    const KQSShortcutValidator validator(&monitor);
    QMenu own;
    own.addAction(QStringLiteral("Quit"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    own.addAction(QStringLiteral("Close All"))->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    const struct {
        const char *layout;
        qint64 key; // by its place
        quint64 flags;
        const char *desktopItem; // empty: free
        const char *ownItem;
        bool closeOrQuit;
    } cases[] = {
        {"fr", VirtualKey::Q, kControl, "Select All", "", false},
        {"fr", VirtualKey::A, kControl, "", "Quit", true},
        {"fr", VirtualKey::W, kControl, "Undo", "", false},
        {"fr", VirtualKey::W, kControl | kShift, "Redo", "", false},
        {"fr", VirtualKey::Z, kControl, "", "", true},
        {"fr", VirtualKey::Z, kControl | kShift, "", "Close All", false},
        {"de", VirtualKey::Y, kControl, "Undo", "", false},
        {"de", VirtualKey::Y, kControl | kShift, "Redo", "", false},
        {"de", VirtualKey::Z, kControl, "", "", false},
        {"de", VirtualKey::V, kControl, "Paste", "", false},
        {"de", VirtualKey::Q, kControl, "", "Quit", true},
        // The hot key fires in every layout of the keymap: a chord that is an editing one in any Latin
        // layout is refused, while the menus and the close chord go by the layout in force.
        {"us,de", VirtualKey::Y, kControl, "Undo", "", false},
        {"us,de", VirtualKey::Y, kControl | kShift, "Redo", "", false},
        {"us,de", VirtualKey::Z, kControl, "Undo", "", false},
        {"us,de", VirtualKey::S, kControl, "", "", false},
        {"de,us", VirtualKey::Z, kControl, "Undo", "", false},
        {"de,us", VirtualKey::Y, kControl, "Undo", "", false},
        {"us,fr", VirtualKey::Q, kControl, "Select All", "Quit", true},
        {"us,fr", VirtualKey::W, kControl, "Undo", "", true},
        {"us,fr", VirtualKey::Z, kControl, "Undo", "", false},
        {"us,fr", VirtualKey::M, kControl, "", "", false},
        // Without any Latin layout the US letter decides.
        {"ru", VirtualKey::Z, kControl, "Undo", "", false},
        {"ru", VirtualKey::V, kControl, "Paste", "", false},
        {"ru", VirtualKey::S, kControl, "", "", false},
        {"ru", VirtualKey::W, kControl, "", "", true},
        {"ru", VirtualKey::Q, kControl, "", "Quit", true},
    };
    std::optional<test::LayoutInForce> layout;
    QString inForce;
    for (const auto &c : cases) {
        if (inForce != QLatin1String(c.layout)) {
            layout.reset();
            layout.emplace(QLatin1String(c.layout));
            ASSERT_TRUE(layout->ok()) << c.layout;
            inForce = QLatin1String(c.layout);
        }
        const KQSShortcut shortcut(c.key, c.flags);
        SCOPED_TRACE(std::string(c.layout) + " " + shortcut.description().toStdString());
        QString explanation;
        EXPECT_EQ(validator.isShortcutAlreadyTakenBySystem(shortcut, &explanation), *c.desktopItem != 0);
        if (*c.desktopItem != 0) {
            EXPECT_TRUE(explanation.contains(KQSLocalizedString(QLatin1String(c.desktopItem))))
                << explanation.toStdString();
        }
        explanation.clear();
        EXPECT_EQ(validator.isShortcutAlreadyTakenInMenu(shortcut, &own, &explanation), *c.ownItem != 0);
        EXPECT_TRUE(explanation.contains(QLatin1String(c.ownItem)));
        EXPECT_EQ(isCloseOrQuitChord(shortcut), c.closeOrQuit);
    }
}

// The desktop keeps no list of its shortcuts: what another program holds is found by a trial grab, and what
// this program holds itself is not taken.
TEST(KQSShortcutValidator, AComboAnotherProgramHoldsIsTakenAndOursIsNot) {
    test::ForeignProgram other;
    const KQSShortcut held(VirtualKey::K, kControl | kShift);
    ASSERT_TRUE(other.grab(test::keycode::K, test::xmask::Control | test::xmask::Shift));

    KQSShortcutMonitor monitor;
    const KQSShortcutValidator validator(&monitor);
    QString explanation;
    EXPECT_TRUE(validator.isShortcutAlreadyTakenBySystem(held, &explanation));
    EXPECT_EQ(
        explanation,
        KQSLocalizedString(QStringLiteral(
            "This combination cannot be used because it is already used by a system-wide keyboard "
            "shortcut.\nIf you really want to use this key combination, most shortcuts can be changed in "
            "the Keyboard & Mouse panel in System Preferences.")));
    EXPECT_TRUE(explanation.contains(QStringLiteral("desktop")));
    other.ungrab(test::keycode::K, test::xmask::Control | test::xmask::Shift);
    EXPECT_FALSE(validator.isShortcutAlreadyTakenBySystem(held));

    // The trial leaves nothing behind: the other program can take the combination again at once.
    ASSERT_TRUE(other.grab(test::keycode::K, test::xmask::Control | test::xmask::Shift));
    other.ungrab(test::keycode::K, test::xmask::Control | test::xmask::Shift);

    // Our own hot key is ours, until it is paused for a recorder.
    ASSERT_TRUE(monitor.registerShortcut(held, [] {}));
    EXPECT_FALSE(validator.isShortcutAlreadyTakenBySystem(held));
    monitor.pauseMonitorShortcut(held);
    EXPECT_FALSE(validator.isShortcutAlreadyTakenBySystem(held));
    monitor.unregisterAllShortcuts();
}

} // namespace
} // namespace velmora
