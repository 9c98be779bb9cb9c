// The library's own recorder, binder and transformers: keys typed through XTEST into a shown recorder, hot
// keys that follow the real defaults store, and the stored forms of a shortcut.
#include "shortcut/KQSShortcutView.h"

#include "LayoutInForce.h"
#include "platform/defaults/DefaultsStore.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"
#include "shortcut/KQSArchiveTransformer.h"
#include "shortcut/KQSDefaultsBinding.h"
#include "shortcut/KQSDictionaryTransformer.h"
#include "shortcut/KQSLocalizedString.h"
#include "shortcut/KQSShortcutBinder.h"
#include "shortcut/KQSShortcutMonitor.h"
#include "support/ForeignProgram.h"
#include "support/Keycodes.h"
#include "support/ModalAnswerer.h"
#include "support/OtherClient.h"
#include "support/Photographer.h"
#include "support/RealPointer.h"
#include "support/TestHome.h"
#include "support/Windows.h"

#include <QLabel>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace test;
constexpr quint64 kControl = ModifierFlag::Control;
constexpr quint64 kShift = ModifierFlag::Shift;
constexpr quint8 kJ = 44, kBackSpace = 22, kTab = 23, kW = 25, kU = 30, kZ = 52;

PlistValue dictionary(const PlistValue::Dictionary &entries) {
    return PlistValue(entries);
}

TEST(KQSTransformers, DictionariesAndArchivesRoundTrip) {
    const KQSDictionaryTransformer dictionaries;
    const KQSShortcut shortcut(VirtualKey::K, kControl | kShift);
    const PlistValue stored = dictionaries.reverseTransformedValue(shortcut);
    EXPECT_EQ(stored.toDictionary().value(QStringLiteral("keyCode")).toInteger(), VirtualKey::K);
    EXPECT_EQ(stored.toDictionary().value(QStringLiteral("modifierFlags")).toInteger(),
              static_cast<qint64>(kControl | kShift));
    EXPECT_EQ(dictionaries.transformedValue(stored), shortcut);

    const PlistValue none = dictionaries.reverseTransformedValue(std::nullopt);
    EXPECT_EQ(none.type(), PlistValue::Type::Dictionary);
    EXPECT_TRUE(none.toDictionary().isEmpty());
    EXPECT_FALSE(dictionaries.transformedValue(none).has_value());
    for (const PlistValue &refused :
         {dictionary({{QStringLiteral("keyCode"), PlistValue(qint64{1})}}),
          dictionary({{QStringLiteral("keyCode"), PlistValue(QStringLiteral("1"))},
                      {QStringLiteral("modifierFlags"), PlistValue(qint64{0})}}),
          dictionary({{QStringLiteral("keyCode"), PlistValue(1.5)},
                      {QStringLiteral("modifierFlags"), PlistValue(qint64{0})}}),
          PlistValue(QByteArray("x"))}) {
        EXPECT_FALSE(dictionaries.transformedValue(refused).has_value());
    }
    // Only the four modifiers are kept.
    EXPECT_EQ(dictionaries.transformedValue(dictionary(
                  {{QStringLiteral("keyCode"), PlistValue(2.0)},
                   {QStringLiteral("modifierFlags"), PlistValue(static_cast<qint64>(kControl | 0x10000))}})),
              KQSShortcut(VirtualKey::D, kControl));

    const auto archives =
        KQSValueTransformer::valueTransformerForName(KQSValueTransformer::kArchiveTransformerName);
    ASSERT_NE(archives, nullptr);
    const PlistValue archived = archives->reverseTransformedValue(shortcut);
    EXPECT_EQ(archived.type(), PlistValue::Type::Data);
    EXPECT_EQ(archives->transformedValue(archived), shortcut);
    EXPECT_FALSE(archives->reverseTransformedValue(std::nullopt).isValid());
    EXPECT_FALSE(archives->transformedValue(PlistValue(QByteArray("not an archive"))).has_value());
    EXPECT_NE(KQSValueTransformer::valueTransformerForName(KQSDictionaryTransformer::kName), nullptr);
}

TEST(KQSShortcutViewRules, WhatEachStateShowsAndWhereTheHintIs) {
    const KQSShortcut shortcut(VirtualKey::K, kControl);
    const struct {
        std::optional<KQSShortcut> shortcut;
        bool recording, hinting, showsDelete;
        QString placeholder;
        KQSShortcutView::Drawing drawing;
    } cases[] = {
        {shortcut, false, false, true, {}, {QStringLiteral("✕"), QStringLiteral("⌃K"), true, false}},
        {shortcut, false, true, false, {}, {QString(), QStringLiteral("⌃K"), true, false}},
        {shortcut,
         true,
         true,
         true,
         {},
         {QStringLiteral("⎋"), KQSLocalizedString(QStringLiteral("Use Old Shortcut")), true, true}},
        {shortcut,
         true,
         false,
         true,
         QStringLiteral("⌃"),
         {QStringLiteral("⎋"), QStringLiteral("⌃"), true, true}},
        {shortcut,
         true,
         false,
         true,
         {},
         {QStringLiteral("⎋"), KQSLocalizedString(QStringLiteral("Type New Shortcut")), true, true}},
        {std::nullopt,
         true,
         true,
         true,
         {},
         {QStringLiteral("⎋"), KQSLocalizedString(QStringLiteral("Cancel")), true, true}},
        {std::nullopt,
         true,
         false,
         true,
         QStringLiteral("⇧"),
         {QStringLiteral("⎋"), QStringLiteral("⇧"), true, true}},
        {std::nullopt,
         true,
         false,
         true,
         {},
         {QStringLiteral("⎋"), KQSLocalizedString(QStringLiteral("Type Shortcut")), true, true}},
        {std::nullopt,
         false,
         true,
         true,
         {},
         {QString(), KQSLocalizedString(QStringLiteral("Record Shortcut")), false, false}},
    };
    for (const auto &c : cases) {
        const KQSShortcutView::Drawing got =
            KQSShortcutView::drawingFor(c.shortcut, c.recording, c.hinting, c.showsDelete, c.placeholder);
        EXPECT_EQ(got.glyph, c.drawing.glyph) << c.drawing.title.toStdString();
        EXPECT_EQ(got.title, c.drawing.title);
        EXPECT_EQ(got.inShortcutRect, c.drawing.inShortcutRect) << c.drawing.title.toStdString();
        EXPECT_EQ(got.on, c.drawing.on) << c.drawing.title.toStdString();
    }
    const QRectF bounds(0, 0, 120, 22);
    for (const auto &[style, width] : {std::pair{0, 23.0}, {1, 25.0}, {2, 26.0}, {3, 15.0}, {4, 23.0}}) {
        const KQSShortcutView::Parts parts = KQSShortcutView::partsFor(bounds, style, 11);
        EXPECT_EQ(parts.hint, QRectF(120 - width, 0, width, 22)) << style;
        EXPECT_EQ(parts.shortcut, QRectF(0, 0, 120 - width, 22)) << style;
    }
}

class KQSShortcutViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(360, 140);
        view = new KQSShortcutView(&window);
        view->setGeometry(40, 30, 200, view->sizeHint().height());
        other = new KQSShortcutView(&window);
        other->setGeometry(40, 80, 200, other->sizeHint().height());
        view->setShortcutValueChange([this](KQSShortcutView *) { ++changes; });
        ASSERT_TRUE(showAndWait(window));
        keys.focus(quint32(window.winId()));
    }

    void click(QWidget *target, QPoint where) {
        ASSERT_TRUE(RealPointer::click(target->mapToGlobal(where)));
        catchUpWithServer();
    }
    void startRecording() {
        click(view, QPoint(20, view->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isRecording(); }, 3000));
        keys.focus(quint32(window.winId()));
    }
    void chord(std::initializer_list<quint8> modifiers, quint8 key) {
        keys.chord(modifiers, key);
        keys.sync();
        catchUpWithServer();
    }

    QWidget window;
    KQSShortcutView *view = nullptr;
    KQSShortcutView *other = nullptr;
    OtherClient keys;
    int changes = 0;
};

TEST_F(KQSShortcutViewTest, RecordsClearsAndCancelsWithTypedKeys) {
    startRecording();
    keys.press(keycode::Control);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->shortcutPlaceholder() == QStringLiteral("⌃"); }, 2000));
    keys.release(keycode::Control);
    // Tab is never taken; a bare key is not a hot key.
    chord({}, kTab);
    chord({}, keycode::S);
    EXPECT_TRUE(view->isRecording());
    EXPECT_EQ(changes, 0);

    chord({keycode::Control, keycode::Shift}, keycode::K);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isRecording(); }, 3000));
    EXPECT_EQ(view->shortcutValue(), KQSShortcut(VirtualKey::K, kControl | kShift));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(view->lastAnnouncement(), KQSLocalizedString(QStringLiteral("Shortcut set")));
    EXPECT_EQ(view->accessibleName(),
              QStringLiteral("Control+Shift+K ") + KQSLocalizedString(QStringLiteral("keyboard shortcut")));

    // Esc alone cancels and keeps the shortcut; the close chord cancels too.
    startRecording();
    chord({}, keycode::Escape);
    EXPECT_FALSE(view->isRecording());
    startRecording();
    chord({keycode::Control}, kW);
    EXPECT_FALSE(view->isRecording());
    EXPECT_EQ(view->shortcutValue(), KQSShortcut(VirtualKey::K, kControl | kShift));

    // Delete alone clears.
    startRecording();
    chord({}, kBackSpace);
    EXPECT_FALSE(view->isRecording());
    EXPECT_FALSE(view->shortcutValue().has_value());
    EXPECT_EQ(view->lastAnnouncement(), KQSLocalizedString(QStringLiteral("Shortcut cleared")));
    EXPECT_EQ(changes, 2);
}

// A recorder that takes the focus gives it up to Tab, and recording ends with it: a chord typed afterwards is
// not recorded.
TEST_F(KQSShortcutViewTest, TabOutOfAFocusedRecorderEndsRecording) {
    view->setAcceptsFirstResponder(true);
    other->setAcceptsFirstResponder(true);
    startRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }, 3000));
    chord({}, kTab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 3000));
    EXPECT_FALSE(view->isRecording());
    chord({keycode::Control}, kU);
    EXPECT_FALSE(view->shortcutValue().has_value());
    EXPECT_FALSE(other->shortcutValue().has_value());
    EXPECT_EQ(changes, 0);
}

TEST_F(KQSShortcutViewTest, OneRecordsAtATimeAndClicksOnTheGlyph) {
    view->setShortcutValue(KQSShortcut(VirtualKey::K, kControl));
    startRecording();
    other->setRecording(true);
    EXPECT_FALSE(view->isRecording());
    EXPECT_TRUE(other->isRecording());
    other->setEnabled(false);
    EXPECT_FALSE(other->isRecording());
    other->setRecording(true);
    EXPECT_FALSE(other->isRecording());

    const QPoint glyph(view->width() - 8, view->height() / 2);
    EXPECT_EQ(view->toolTipAt(glyph), QStringLiteral("Delete shortcut"));
    EXPECT_EQ(view->toolTipAt(QPoint(20, 5)), QStringLiteral("Click to record new shortcut"));
    startRecording();
    EXPECT_TRUE(view->toolTipAt(glyph).isEmpty());
    // While recording, the glyph cancels; otherwise it clears.
    click(view, glyph);
    EXPECT_FALSE(view->isRecording());
    EXPECT_TRUE(view->shortcutValue().has_value());
    click(view, glyph);
    EXPECT_FALSE(view->shortcutValue().has_value());
    EXPECT_FALSE(view->isRecording());
}

TEST_F(KQSShortcutViewTest, ACombinationAnotherProgramHoldsIsRefusedAndRecordingGoesOn) {
    ForeignProgram daemon;
    ASSERT_TRUE(daemon.grab(kJ, xmask::Control | xmask::Shift));
    view->setRecording(true);
    ModalAnswerer answerer(KQSLocalizedString(QStringLiteral("OK")));
    const InputEvent taken{
        .type = EventType::KeyDown, .keyCode = VirtualKey::J, .modifierFlags = kControl | kShift};
    EXPECT_FALSE(view->handleKeyEvent(taken));
    ASSERT_EQ(answerer.questions().size(), 1);
    EXPECT_EQ(answerer.questions().first().texts.first(),
              QStringLiteral("The key combination ⌃⇧J cannot be used"));
    EXPECT_TRUE(view->isRecording());
    EXPECT_FALSE(view->shortcutValue().has_value());

    // Without a validator every combination with a printable key is taken, that one and a bare key too.
    view->setShortcutValidator(nullptr);
    const InputEvent bare{.type = EventType::KeyDown, .keyCode = VirtualKey::S, .modifierFlags = 0};
    EXPECT_FALSE(view->handleKeyEvent(bare));
    EXPECT_EQ(view->shortcutValue(), KQSShortcut(VirtualKey::S, 0));
    EXPECT_EQ(answerer.questions().size(), 1);
}

// On AZERTY the key where a US keyboard has W types z, and the one where it has Z types w: the first is Undo,
// refused, and the second the close chord.
TEST_F(KQSShortcutViewTest, TheCloseChordAndTheTakenOnesAreTheLettersThatTheLayoutTypes) {
    const LayoutInForce french(QStringLiteral("fr"));
    ASSERT_TRUE(french.ok());
    ModalAnswerer answerer(KQSLocalizedString(QStringLiteral("OK")));
    startRecording();
    chord({keycode::Control}, kW);
    ASSERT_TRUE(answerer.waitForQuestions(1));
    EXPECT_EQ(answerer.questions().first().texts.first(),
              QStringLiteral("The key combination ⌃Z cannot be used"));
    EXPECT_TRUE(view->isRecording());
    keys.focus(quint32(window.winId()));
    chord({keycode::Control}, kZ);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isRecording(); }, 3000));
    EXPECT_FALSE(view->shortcutValue().has_value());
    EXPECT_EQ(changes, 0);
}

TEST_F(KQSShortcutViewTest, ABoundRecorderFollowsAndWritesItsDefaultsKey) {
    const QString key = QStringLiteral("recorder-") + QUuid::createUuid().toString(QUuid::Id128);
    const auto defaults = DefaultsStore::standard();
    const KQSDictionaryTransformer dictionaries;
    defaults->setValue(key, dictionaries.reverseTransformedValue(KQSShortcut(VirtualKey::S, kControl)));
    view->setAssociatedUserDefaultsKey(key, KQSDictionaryTransformer::kName);
    EXPECT_EQ(view->associatedUserDefaultsKey(), key);
    EXPECT_EQ(view->shortcutValue(), KQSShortcut(VirtualKey::S, kControl));

    // A change of the store, by anyone, shows.
    defaults->setValue(key, dictionaries.reverseTransformedValue(KQSShortcut(VirtualKey::D, kControl)));
    EXPECT_EQ(view->shortcutValue(), KQSShortcut(VirtualKey::D, kControl));
    // What the user records is stored.
    startRecording();
    chord({keycode::Control, keycode::Shift}, keycode::K);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isRecording(); }, 3000));
    EXPECT_EQ(dictionaries.transformedValue(DefaultsStore(defaults->path()).value(key)),
              KQSShortcut(VirtualKey::K, kControl | kShift));
    view->setShortcutValue(std::nullopt);
    EXPECT_TRUE(defaults->value(key).toDictionary().isEmpty());

    // Unbound, it follows no more; bound plainly, the keyed archive is stored.
    view->setAssociatedUserDefaultsKey(QString());
    EXPECT_TRUE(view->associatedUserDefaultsKey().isEmpty());
    defaults->setValue(key, dictionaries.reverseTransformedValue(KQSShortcut(VirtualKey::S, kControl)));
    EXPECT_FALSE(view->shortcutValue().has_value());
    view->setAssociatedUserDefaultsKey(key);
    EXPECT_FALSE(view->shortcutValue().has_value());
    view->setShortcutValue(KQSShortcut(VirtualKey::A, kControl));
    EXPECT_EQ(defaults->value(key).type(), PlistValue::Type::Data);
    EXPECT_EQ(KQSArchiveTransformer().transformedValue(defaults->value(key)),
              KQSShortcut(VirtualKey::A, kControl));
    defaults->remove(key);
    EXPECT_FALSE(view->shortcutValue().has_value());
}

TEST(KQSShortcutBinder, HotKeysFollowTheStoredShortcuts) {
    KQSShortcutMonitor monitor;
    ASSERT_TRUE(monitor.isValid());
    const auto defaults = std::make_shared<DefaultsStore>(freshFolder(QStringLiteral("binder")) +
                                                          QStringLiteral("/defaults.plist"));
    KQSShortcutBinder binder(monitor, defaults);
    const KQSArchiveTransformer archives;
    const KQSShortcut first(VirtualKey::K, kControl | kShift);
    const KQSShortcut second(VirtualKey::J, kControl | kShift);
    OtherClient user;
    ASSERT_TRUE(user.isOpen());
    int fired = 0;
    const auto press = [&](quint8 keycode) {
        user.chord({keycode::Control, keycode::Shift}, keycode);
        user.sync();
        const int before = fired;
        static_cast<void>(QTest::qWaitFor([&] { return fired != before; }, 5000));
    };

    defaults->setValue(QStringLiteral("hotkey"), archives.reverseTransformedValue(first));
    binder.bindShortcutWithDefaultsKey(QStringLiteral("hotkey"), [&] { ++fired; });
    EXPECT_TRUE(binder.isRegisteredAction(QStringLiteral("hotkey")));
    EXPECT_TRUE(monitor.isShortcutRegistered(first));
    press(keycode::K);
    EXPECT_EQ(fired, 1);

    // A new stored shortcut moves the hot key, with the same action.
    defaults->setValue(QStringLiteral("hotkey"), archives.reverseTransformedValue(second));
    EXPECT_FALSE(monitor.isShortcutRegistered(first));
    EXPECT_TRUE(monitor.isShortcutRegistered(second));
    press(kJ);
    EXPECT_EQ(fired, 2);
    defaults->remove(QStringLiteral("hotkey"));
    EXPECT_TRUE(monitor.registeredShortcuts().isEmpty());

    // A key with nothing stored reads as its registered default.
    binder.registerDefaultShortcuts({{QStringLiteral("other"), first}});
    binder.bindShortcutWithDefaultsKey(QStringLiteral("other"), [&] { fired += 10; });
    EXPECT_EQ(binder.shortcutForKey(QStringLiteral("other")), first);
    press(keycode::K);
    EXPECT_EQ(fired, 12);
    binder.breakBindingWithDefaultsKey(QStringLiteral("other"));
    EXPECT_FALSE(binder.isRegisteredAction(QStringLiteral("other")));
    EXPECT_TRUE(monitor.registeredShortcuts().isEmpty());
    defaults->setValue(QStringLiteral("other"), archives.reverseTransformedValue(second));
    EXPECT_TRUE(monitor.registeredShortcuts().isEmpty());
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(KQSShortcutViewGallery, EveryStyleLightAndDark) {
    test::Photographer camera;
    if (!camera.wanted()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Recorders"));
    window.resize(560, 250);
    const QString labels[] = {QStringLiteral("default"), QStringLiteral("textured"),
                              QStringLiteral("rounded"), QStringLiteral("flat"), QStringLiteral("square")};
    for (int style = 0; style < 5; ++style) {
        auto *name = new QLabel(labels[style], &window);
        name->setGeometry(20, 20 + style * 44, 80, 24);
        for (int column = 0; column < 3; ++column) {
            auto *view = new KQSShortcutView(&window);
            view->setStyle(style);
            view->setGeometry(100 + column * 150, 20 + style * 44, 140, view->sizeHint().height());
            if (column == 1) {
                view->setShortcutValue(KQSShortcut(VirtualKey::K, kControl | kShift));
            } else if (column == 2) {
                view->setShortcutValue(KQSShortcut(VirtualKey::S, kControl));
                view->setShortcutPlaceholder(QString());
            }
        }
    }
    ASSERT_TRUE(showAndWait(window));
    window.findChildren<KQSShortcutView *>().at(2)->setRecording(true);
    camera.photograph("recorders");
}

} // namespace
} // namespace velmora
