#include "shortcut/KQSShortcut.h"

#include "foundation/localization/Localization.h"
#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/KeyedArchiver.h"
#include "platform/input/InputEvent.h"
#include "platform/input/VirtualKey.h"
#include "shortcut/KQSLocalizedString.h"
#include "support/FixedLanguage.h"

#include <QSet>

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr quint64 kShift = 0x20000;
constexpr quint64 kControl = 0x40000;
constexpr quint64 kOption = 0x80000;
constexpr quint64 kCommand = 0x100000;
constexpr quint64 kCapsLock = 0x10000;

TEST(KQSShortcut, KeepsOnlyTheFourModifiers) {
    const KQSShortcut shortcut = KQSShortcut::shortcutWithKeyCode(1, kControl | kCapsLock | 0x800000 | 0xFF);
    EXPECT_EQ(shortcut.keyCode(), 1);
    EXPECT_EQ(shortcut.modifierFlags(), kControl);
    EXPECT_EQ(shortcut.modifierFlagsString(), QStringLiteral("⌃"));

    EXPECT_EQ(KQSShortcut(0, kCommand | kShift | kOption | kControl).modifierFlagsString(),
              QStringLiteral("⌃⌥⇧⌘"));
    EXPECT_EQ(KQSShortcut(0, kShift | kCommand).modifierFlagsString(), QStringLiteral("⇧⌘"));
    EXPECT_EQ(KQSShortcut(0, 0).modifierFlagsString(), QString());

    EXPECT_EQ(KQSShortcut(0, kCommand | kShift).carbonFlags(), 0x0300u);
    EXPECT_EQ(KQSShortcut(0, kControl | kOption).carbonFlags(), 0x1800u);
}

TEST(KQSShortcut, NamesFixedKeysAndTheirKeyEquivalents) {
    const test::FixedLanguage language(QStringLiteral("en"));
    const struct {
        qint64 keyCode;
        const char16_t *shown;
        const char16_t *equivalent;
    } cases[] = {
        {36, u"↩", u"\r"},      {48, u"⇥", u"\t"},       {49, u"Space", u" "},     {51, u"⌫", u"\b"},
        {53, u"⎋", u"\x1B"},    {71, u"⌧", u"⌧"},        {76, u"⌅", u"⌅"},         {114, u"?", u"\uF746"},
        {115, u"↖", u"\uF729"}, {116, u"⇞", u"\uF72C"},  {117, u"⌦", u"\uF728"},   {119, u"↘", u"\uF72B"},
        {121, u"⇟", u"\uF72D"}, {123, u"←", u"\uF702"},  {124, u"→", u"\uF703"},   {125, u"↓", u"\uF701"},
        {126, u"↑", u"\uF700"}, {122, u"F1", u"\uF704"}, {109, u"F10", u"\uF70D"}, {80, u"F19", u"\uF716"},
        {65, u".", u"."},       {67, u"*", u"*"},        {81, u"=", u"="},         {92, u"9", u"9"},
    };
    for (const auto &c : cases) {
        const KQSShortcut shortcut(c.keyCode, 0);
        EXPECT_EQ(shortcut.keyCodeString(), QString::fromUtf16(c.shown)) << c.keyCode;
        EXPECT_EQ(shortcut.keyCodeStringForKeyEquivalent(), QString::fromUtf16(c.equivalent)) << c.keyCode;
    }
    EXPECT_EQ(KQSShortcut(49, kControl | kOption).description(), QStringLiteral("⌃⌥Space"));
}

TEST(KQSShortcut, WithoutAKeyHasNoText) {
    const KQSShortcut none(KQSShortcut::kNoKey, kControl);
    EXPECT_FALSE(none.hasKey());
    EXPECT_EQ(none.carbonKeyCode(), 0u);
    EXPECT_EQ(none.keyCodeString(), QString());
    EXPECT_EQ(none.keyCodeStringForKeyEquivalent(), QString());
    EXPECT_EQ(none.storedKeyCode(), -1);
    EXPECT_EQ(KQSShortcut().keyCode(), KQSShortcut::kNoKey);
    EXPECT_EQ(KQSShortcut(1, 0).carbonKeyCode(), 1u);
}

TEST(KQSShortcut, StoredValuesAreReadAsTheyWereWritten) {
    // Every negative key code, and the no-key value itself, is read as no key.
    for (const qint64 stored :
         {qint64{-1}, qint64{-7}, std::numeric_limits<qint64>::min(), KQSShortcut::kNoKey}) {
        EXPECT_EQ(KQSShortcut::fromStored(stored, 0).keyCode(), KQSShortcut::kNoKey) << stored;
    }
    EXPECT_EQ(KQSShortcut::fromStored(KQSShortcut::kNoKey - 1, 0).keyCode(), KQSShortcut::kNoKey - 1);

    // A stored word keeps its other bits, which make it unequal; a copy drops them.
    const KQSShortcut stored = KQSShortcut::fromStored(1, kControl | kCapsLock);
    EXPECT_EQ(stored.modifierFlags(), kControl | kCapsLock);
    EXPECT_NE(stored, KQSShortcut(1, kControl));
    EXPECT_EQ(stored.copy(), KQSShortcut(1, kControl));
}

TEST(KQSShortcut, SurvivesItsArchive) {
    const auto roundTrip = [](const KQSShortcut &shortcut) {
        const QByteArray bytes = KeyedArchiver::archive(ArchiveValue(shortcut.archiveObject()));
        const std::optional<ArchiveReader> in = ArchiveReader::open(bytes, QStringLiteral("KQSShortcut"));
        return in ? KQSShortcut::decode(*in) : std::nullopt;
    };
    EXPECT_EQ(roundTrip(KQSShortcut(VirtualKey::S, kControl | kOption)),
              KQSShortcut(VirtualKey::S, kControl | kOption));
    EXPECT_EQ(roundTrip(KQSShortcut(KQSShortcut::kNoKey, kCommand)),
              KQSShortcut(KQSShortcut::kNoKey, kCommand));
    EXPECT_EQ(KQSShortcut(KQSShortcut::kNoKey, 0).archiveObject().entries().first().inlineValue,
              PlistValue(qint64{-1}));
    // A stored word keeps bits outside the four modifiers.
    EXPECT_EQ(roundTrip(KQSShortcut::fromStored(1, kControl | kCapsLock))->modifierFlags(),
              kControl | kCapsLock);

    ArchiveObject textKey(QStringLiteral("KQSShortcut"));
    textKey.encodeObject(QStringLiteral("KeyCode"), ArchiveValue(QStringLiteral("S")));
    textKey.encodeUnsigned(QStringLiteral("ModifierFlags"), kControl);
    const QByteArray bytes = KeyedArchiver::archive(ArchiveValue(textKey));
    EXPECT_EQ(KQSShortcut::decode(*ArchiveReader::open(bytes, QStringLiteral("KQSShortcut"))), std::nullopt);
}

TEST(KQSShortcut, ComesFromAKeyEvent) {
    InputEvent event;
    event.type = EventType::KeyDown;
    event.keyCode = VirtualKey::Space;
    event.modifierFlags = kShift | kCapsLock | 0x100; // a device bit
    EXPECT_EQ(KQSShortcut::shortcutWithEvent(event), KQSShortcut(VirtualKey::Space, kShift));
}

TEST(KQSShortcut, EqualShortcutsHashAlike) {
    EXPECT_EQ(KQSShortcut(1, kControl), KQSShortcut::shortcutWithKeyCode(1, kControl | kCapsLock));
    EXPECT_EQ(qHash(KQSShortcut(1, kControl)), qHash(KQSShortcut(1, kControl | kCapsLock)));
    EXPECT_NE(KQSShortcut(1, kControl), KQSShortcut(1, kShift));
    EXPECT_NE(KQSShortcut(1, kControl), KQSShortcut(2, kControl));
    const QSet<KQSShortcut> set{KQSShortcut(1, kControl), KQSShortcut(1, kControl),
                                KQSShortcut(49, kCommand)};
    EXPECT_EQ(set.size(), 2);
}

// The private desktop's keyboard has the US layout.
TEST(KQSShortcut, OtherKeysShowWhatTheLayoutTypes) {
    EXPECT_EQ(KQSShortcut(VirtualKey::A, 0).keyCodeString(), QStringLiteral("A"));
    EXPECT_EQ(KQSShortcut(VirtualKey::A, 0).keyCodeStringForKeyEquivalent(), QStringLiteral("a"));
    EXPECT_EQ(KQSShortcut(VirtualKey::S, kControl | kCapsLock).description(), QStringLiteral("⌃S"));
    EXPECT_EQ(KQSShortcut(VirtualKey::Grave, kCommand).description(), QStringLiteral("⌘`"));
    EXPECT_EQ(KQSShortcut(VirtualKey::Digit7, 0).keyCodeString(), QStringLiteral("7"));
    // F20 has no fixed name and types nothing; neither does a key outside the table.
    EXPECT_EQ(KQSShortcut(VirtualKey::F20, 0).keyCodeString(), QString());
    EXPECT_EQ(KQSShortcut(0x7F, 0).keyCodeString(), QString());
    EXPECT_EQ(KQSShortcut(-5, 0).keyCodeString(), QString());
}

TEST(KQSLocalizedString, ShowsXXXForAMissingText) {
    const test::FixedLanguage language(QStringLiteral("en"));
    EXPECT_EQ(KQSLocalizedString(QStringLiteral("Not a key of ours"), QStringLiteral("comment")),
              QStringLiteral("XXX"));
    EXPECT_EQ(KQSLocalizedString(QStringLiteral("Record Shortcut")), QStringLiteral("Record Shortcut"));
    Localization::load(QStringLiteral("de"));
    EXPECT_EQ(KQSShortcut(49, 0).keyCodeString(), QStringLiteral("Leertaste"));
}

} // namespace
} // namespace velmora
