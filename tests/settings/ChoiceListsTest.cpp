#include "foundation/localization/Localization.h"
#include "settings/DoubleHotkeyModel.h"
#include "settings/FnHotkeyModel.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

QStringList titles(const auto &models) {
    QStringList list;
    for (const auto &model : models) {
        list << model.title;
    }
    return list;
}

TEST(FnHotkeyModel, LeavesOutTheKeysInUse) {
    Localization::load(QStringLiteral("en"));
    const QList<FnHotkeyModel> all = FnHotkeyModel::modelsWithoutFnCodes({});
    ASSERT_EQ(all.size(), 11);
    EXPECT_EQ(all.first(), (FnHotkeyModel{QStringLiteral("Nothing"), 0}));
    EXPECT_EQ(all.at(1), (FnHotkeyModel{QStringLiteral("F1"), 122}));
    EXPECT_EQ(all.last(), (FnHotkeyModel{QStringLiteral("F10"), 109}));

    const QList<FnHotkeyModel> withoutF1 = FnHotkeyModel::modelsWithoutFnCodes({122, 0});
    EXPECT_EQ(
        titles(withoutF1),
        (QStringList{QStringLiteral("Nothing"), QStringLiteral("F2"), QStringLiteral("F3"),
                     QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F7"),
                     QStringLiteral("F8"), QStringLiteral("F9"), QStringLiteral("F10")}));
    Localization::load(QStringLiteral("zh-Hans"));
    EXPECT_EQ(FnHotkeyModel::modelsWithoutFnCodes({}).first().title, QStringLiteral("无"));
}

TEST(DoubleHotkeyModel, LeavesOutTheModifierGiven) {
    Localization::load(QStringLiteral("en"));
    const QStringList five{QStringLiteral("Nothing"), QStringLiteral("Command"), QStringLiteral("Option"),
                           QStringLiteral("Control"), QStringLiteral("Shift")};
    EXPECT_EQ(titles(DoubleHotkeyModel::modelsWithoutFlags(~quint64{0})), five);
    EXPECT_EQ(titles(DoubleHotkeyModel::modelsWithoutFlags(0)), five);
    EXPECT_EQ(titles(DoubleHotkeyModel::modelsWithoutFlags(0x80000)),
              (QStringList{QStringLiteral("Nothing"), QStringLiteral("Command"), QStringLiteral("Control"),
                           QStringLiteral("Shift")}));
    EXPECT_EQ(DoubleHotkeyModel::modelsWithoutFlags(0).at(1).flags, 0x100000u);
}

TEST(DoubleHotkeyModel, GivesTheGlyphOfOneModifier) {
    const struct {
        quint64 flags;
        const char16_t *glyph;
    } cases[] = {{0x20000, u"⇧"}, {0x40000, u"⌃"}, {0x80000, u"⌥"}, {0x100000, u"⌘"},
                 {0x60000, u""},  {0, u""},        {0x50000, u""},  {0x100001, u""}};
    for (const auto &c : cases) {
        EXPECT_EQ(DoubleHotkeyModel::iconForFlags(c.flags), QString::fromUtf16(c.glyph)) << c.flags;
    }
}

} // namespace
} // namespace velmora
