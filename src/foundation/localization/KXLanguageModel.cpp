#include "foundation/localization/KXLanguageModel.h"

#include "foundation/localization/Localization.h"

#include <array>

namespace velmora {

namespace {

struct Language {
    const char *code;
    const char16_t *title;
};

// Types 1 to 9, in order.
constexpr std::array<Language, 9> kLanguages{{
    {"zh-Hans", u"简体中文"},
    {"zh-Hant", u"繁體中文"},
    {"en", u"English"},
    {"ja", u"日本語"},
    {"ko", u"한국어"},
    {"fr", u"Français"},
    {"es", u"Español"},
    {"pt-PT", u"Português"},
    {"de", u"Deutsch"},
}};

const Language *languageOf(KXLanguageType type) {
    if (type < 1 || type > static_cast<KXLanguageType>(kLanguages.size())) {
        return nullptr;
    }
    return &kLanguages[static_cast<size_t>(type - 1)];
}

} // namespace

KXLanguageModel KXLanguageModel::languageWithType(KXLanguageType type) {
    KXLanguageModel model;
    model.setType(type);
    return model;
}

QString KXLanguageModel::codeForType(KXLanguageType type) {
    const Language *language = languageOf(type);
    return language ? QString::fromLatin1(language->code) : QString();
}

KXLanguageType KXLanguageModel::typeForCode(const QString &code) {
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        if (code == QLatin1String(kLanguages[i].code)) {
            return static_cast<KXLanguageType>(i) + 1;
        }
    }
    return 0;
}

void KXLanguageModel::setType(KXLanguageType type) {
    m_type = type;
    if (const Language *language = languageOf(type)) {
        m_code = QString::fromLatin1(language->code);
        m_title = QString::fromUtf16(language->title);
        return;
    }
    m_code.clear();
    m_title = KXTableLocalizedString("KXLanguage", type == 0 ? QStringLiteral("Follow The System")
                                                             : QStringLiteral("Unknown"));
}

} // namespace velmora
