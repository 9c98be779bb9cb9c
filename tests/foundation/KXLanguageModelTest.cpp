#include "foundation/localization/KXLanguageModel.h"

#include "foundation/localization/Localization.h"
#include "support/FixedLanguage.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(KXLanguageModel, FillsCodeAndTitleFromTheType) {
    const test::FixedLanguage language(QStringLiteral("en"));
    const struct {
        KXLanguageType type;
        const char *code;
        const char16_t *title;
    } cases[] = {
        {0, "", u"Follow The System"}, {1, "zh-Hans", u"简体中文"}, {2, "zh-Hant", u"繁體中文"},
        {3, "en", u"English"},         {4, "ja", u"日本語"},        {5, "ko", u"한국어"},
        {6, "fr", u"Français"},        {7, "es", u"Español"},       {8, "pt-PT", u"Português"},
        {9, "de", u"Deutsch"},         {10, "", u"Unknown"},        {-3, "", u"Unknown"},
    };
    for (const auto &c : cases) {
        const KXLanguageModel model = KXLanguageModel::languageWithType(c.type);
        EXPECT_EQ(model.type(), c.type);
        EXPECT_EQ(model.code(), QLatin1String(c.code)) << c.type;
        EXPECT_EQ(model.title(), QString::fromUtf16(c.title)) << c.type;
        EXPECT_EQ(KXLanguageModel::typeForCode(model.code()), c.type >= 0 && c.type <= 9 ? c.type : 0);
    }
    // Only the two table texts follow the interface language; the languages keep their own names.
    Localization::load(QStringLiteral("ja"));
    EXPECT_EQ(KXLanguageModel::languageWithType(0).title(), QStringLiteral("システムに従う"));
    EXPECT_EQ(KXLanguageModel::languageWithType(6).title(), QStringLiteral("Français"));
    // Codes match exactly.
    EXPECT_EQ(KXLanguageModel::typeForCode(QStringLiteral("pt")), 0);
    EXPECT_EQ(KXLanguageModel::typeForCode(QStringLiteral("EN")), 0);
}

} // namespace
} // namespace velmora
