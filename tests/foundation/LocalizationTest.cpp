#include "foundation/localization/Localization.h"

#include "platform/defaults/DefaultsStore.h"
#include "support/ChildTest.h"
#include "support/FixedLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <thread>

namespace velmora {
namespace {

// context -> key -> text, as written in one translation source.
using Entries = QMap<QString, QMap<QString, QString>>;

Entries readTs(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    Entries entries;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            EXPECT_FALSE(xml.attributes().hasAttribute(QStringLiteral("type")))
                << "unfinished or obsolete entry in " << path.toStdString() << ": " << source.toStdString();
            entries[context][source] = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

QString tsFolder() {
    return QStringLiteral(VELMORA_SOURCE_DIR "/resources/translations");
}

// What the first lookup of a process loads shows only where nothing was looked up before: the test runs in a
// process of its own.
void expectInAFreshProcess(const char *test) {
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    test::startChildTest(child, QStringLiteral("LocalizationFirstUse.") + QLatin1String(test));
    ASSERT_TRUE(child.waitForFinished(60000)) << test;
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.constData();
}

TEST(Localization, TellsAMissingEntryFromOneThatEqualsItsKey) {
    const test::FixedLanguage language(QStringLiteral("en"));
    // "Cancel" is its own English text, and still an entry.
    EXPECT_EQ(Localization::find("KXLanguage", QStringLiteral("Cancel")), QStringLiteral("Cancel"));
    EXPECT_EQ(Localization::find("KXLanguage", QStringLiteral("Not a key of ours")), std::nullopt);
    EXPECT_EQ(Localization::find("KXLanguage", QString()), std::nullopt);
    // A table is a context: an entry of one table is not one of another.
    EXPECT_EQ(Localization::find("Localizable", QStringLiteral("Restart")), std::nullopt);

    EXPECT_EQ(Localization::text("KQShortcutLocalizable", QStringLiteral("Not a key of ours"),
                                 QStringLiteral("XXX")),
              QStringLiteral("XXX"));
    EXPECT_EQ(KXLocalizedString(QStringLiteral("Not a key of ours")), QStringLiteral("Not a key of ours"));
    EXPECT_EQ(KXLocalizedString(QStringLiteral("Nothing")), QStringLiteral("Nothing"));
    // A key that is only a label reads as a sentence in English.
    const QString sentence = KXTableLocalizedString("KXLanguage", QStringLiteral("Restart app tips"));
    EXPECT_NE(sentence, QStringLiteral("Restart app tips"));
    EXPECT_TRUE(sentence.contains(QStringLiteral("Velmora")));
}

TEST(Localization, LoadsTheChosenLanguageAndEnglishForOneWeLack) {
    const test::FixedLanguage language(QStringLiteral("en"));
    EXPECT_EQ(Localization::load(QStringLiteral("de")), QStringLiteral("de"));
    EXPECT_EQ(Localization::current(), QStringLiteral("de"));
    EXPECT_EQ(KXTableLocalizedString("KXLanguage", QStringLiteral("Cancel")), QStringLiteral("Abbrechen"));
    EXPECT_EQ(Localization::find("KQShortcutLocalizable", QStringLiteral("Use Old Shortcut")),
              QStringLiteral("Altes Kürzel verwenden"));

    EXPECT_EQ(Localization::load(QStringLiteral("zh-Hans")), QStringLiteral("zh-Hans"));
    EXPECT_EQ(KXLocalizedString(QStringLiteral("Nothing")), QStringLiteral("无"));

    EXPECT_EQ(Localization::load(QStringLiteral("nl")), QStringLiteral("en"));
    EXPECT_EQ(KXTableLocalizedString("KXLanguage", QStringLiteral("Cancel")), QStringLiteral("Cancel"));
}

TEST(Localization, TheFirstLookupLoadsTheWantedLanguage) {
    expectInAFreshProcess("DISABLED_TheFirstLookupLoadsTheWantedLanguage");
}

TEST(LocalizationFirstUse, DISABLED_TheFirstLookupLoadsTheWantedLanguage) {
    Localization::setWantedLanguagesSource([] {
        return QStringList{QStringLiteral("nl-NL"), QStringLiteral("ja-JP")};
    });
    EXPECT_EQ(KXTableLocalizedString("KXLanguage", QStringLiteral("Restart")), QStringLiteral("再起動"));
    EXPECT_EQ(Localization::current(), QStringLiteral("ja"));
}

TEST(Localization, TheLanguageChosenInTheProgramComesFirst) {
    expectInAFreshProcess("DISABLED_TheLanguageChosenInTheProgramComesFirst");
}

TEST(LocalizationFirstUse, DISABLED_TheLanguageChosenInTheProgramComesFirst) {
    DefaultsStore::standard()->setValue(QStringLiteral("AppleLanguages"),
                                        PlistValue(PlistValue::Array{PlistValue(QStringLiteral("ko"))}));
    EXPECT_EQ(Localization::wantedLanguages(), QStringList{QStringLiteral("ko")});
    EXPECT_EQ(KXLocalizedString(QStringLiteral("Nothing")), QStringLiteral("없음"));
    EXPECT_EQ(Localization::current(), QStringLiteral("ko"));

    DefaultsStore::standard()->remove(QStringLiteral("AppleLanguages"));
    EXPECT_EQ(Localization::wantedLanguages(), QLocale::system().uiLanguages());
}

TEST(Localization, MatchesWantedLanguagesToOurs) {
    const struct {
        QStringList wanted;
        const char *expected;
    } cases[] = {
        {{QStringLiteral("zh-Hans")}, "zh-Hans"},
        {{QStringLiteral("zh-CN")}, "zh-Hans"},
        {{QStringLiteral("zh_SG")}, "zh-Hans"},
        {{QStringLiteral("zh-TW")}, "zh-Hant"},
        {{QStringLiteral("zh-Hant-HK")}, "zh-Hant"},
        {{QStringLiteral("pt-BR")}, "pt-PT"},
        {{QStringLiteral("pt-PT")}, "pt-PT"},
        {{QStringLiteral("en-GB")}, "en"},
        {{QStringLiteral("C"), QStringLiteral("de-AT")}, "de"},
        {{QStringLiteral("nl-NL"), QStringLiteral("fr-CA"), QStringLiteral("es")}, "fr"},
        {{QStringLiteral("ko_KR.UTF-8")}, "ko"},
        {{QStringLiteral("nl")}, "en"},
        {{}, "en"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Localization::localizationFor(c.wanted), QLatin1String(c.expected))
            << c.wanted.join(QLatin1Char(',')).toStdString();
    }
}

// The first lookups, and so the first load, come from several threads at once.
TEST(Localization, LookupsMayComeFromAnyThread) {
    expectInAFreshProcess("DISABLED_LookupsMayComeFromAnyThread");
}

TEST(LocalizationFirstUse, DISABLED_LookupsMayComeFromAnyThread) {
    Localization::setWantedLanguagesSource([] { return QStringList{QStringLiteral("fr-FR")}; });
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&wrong] {
            for (int i = 0; i < 500; ++i) {
                if (KXTableLocalizedString("KXLanguage", QStringLiteral("Cancel")) !=
                    QStringLiteral("Annuler")) {
                    ++wrong;
                }
            }
        });
    }
    for (auto &thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(Localization::current(), QStringLiteral("fr"));
    QCoreApplication::processEvents(); // Qt's own texts are installed on the main thread
}

// Every language has a source, English has every key that another language has, and what the sources say
// is what the program finds: a source left out of the build, or an entry dropped by it, shows here.
TEST(Localization, TheBuiltTablesHoldEveryEntryOfTheSources) {
    const test::FixedLanguage language(QStringLiteral("en"));
    QStringList expected;
    for (QString code : Localization::availableLocalizations()) {
        expected << QStringLiteral("velmora_") + code.replace(QLatin1Char('-'), QLatin1Char('_')) +
                        QStringLiteral(".ts");
    }
    QStringList present = QDir(tsFolder()).entryList({QStringLiteral("*.ts")}, QDir::Files);
    expected.sort();
    present.sort();
    ASSERT_EQ(present, expected);

    const Entries english = readTs(tsFolder() + QStringLiteral("/velmora_en.ts"));
    ASSERT_FALSE(english.isEmpty());
    for (const QString &code : Localization::availableLocalizations()) {
        QString file = code;
        file.replace(QLatin1Char('-'), QLatin1Char('_'));
        const Entries entries =
            readTs(tsFolder() + QStringLiteral("/velmora_") + file + QStringLiteral(".ts"));
        ASSERT_EQ(Localization::load(code), code);
        for (auto context = entries.cbegin(); context != entries.cend(); ++context) {
            const QByteArray table = context.key().toUtf8();
            for (auto entry = context->cbegin(); entry != context->cend(); ++entry) {
                EXPECT_TRUE(english.value(context.key()).contains(entry.key()))
                    << "no English entry for " << context.key().toStdString() << ": "
                    << entry.key().toStdString();
                EXPECT_FALSE(entry.value().isEmpty()) << entry.key().toStdString();
                EXPECT_EQ(Localization::find(table.constData(), entry.key()), entry.value())
                    << code.toStdString() << " " << entry.key().toStdString();
            }
        }
    }
}

} // namespace
} // namespace velmora
