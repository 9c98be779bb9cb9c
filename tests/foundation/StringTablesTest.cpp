#include "foundation/localization/Localization.h"
#include "support/FixedLanguage.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct CheckRun {
    int exitCode = -1;
    QString output;
};

// scripts/check-strings over a source tree: the keys the code looks up against the string tables.
CheckRun runCheck(const QString &root) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("python3"), {QStringLiteral(VELMORA_SOURCE_DIR "/scripts/check-strings"),
                                              QStringLiteral("--root"), root});
    EXPECT_TRUE(process.waitForFinished(120000))
        << "python3 did not run: " << process.errorString().toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray ts(const char *language, const QByteArray &contexts) {
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"") +
           language + "\">\n" + contexts + "</TS>\n";
}

QByteArray context(const char *name, const QByteArray &messages) {
    return QByteArray("    <context>\n        <name>") + name + "</name>\n" + messages + "    </context>\n";
}

QByteArray message(const char *key, const char *text, const char *attributes = "") {
    return QByteArray("        <message>\n            <source>") + key +
           "</source>\n            <translation" + attributes + ">" + text +
           "</translation>\n        </message>\n";
}

// The tree as shipped: every key that the code looks up has a finished entry in every language, with the
// placeholders of its English text.
TEST(StringTables, EveryKeyOfTheCodeIsTranslatedInEveryLanguage) {
    const CheckRun run = runCheck(QStringLiteral(VELMORA_SOURCE_DIR));
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral(" 0 problems"))) << run.output.toStdString();
}

// A small tree with one fault of each kind: the check names the key, its table and the language.
TEST(StringTables, TheCheckNamesEachFault) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    writeFile(root.filePath(QStringLiteral("src/reply/Sample.cpp")), R"cpp(
namespace velmora {
const QString kNamed = QStringLiteral("Named");
QString sample(bool flag, const QString &chosen) {
    QString all = KXLocalizedString(QStringLiteral("Present"));
    all += KXLocalizedString(QStringLiteral("Missing in de"));
    all += KQSLocalizedString(QStringLiteral("Filled %@"), QStringLiteral("a note"));
    all += KXLocalizedString(flag ? QStringLiteral("Either") : QStringLiteral("Or"));
    all += KXTableLocalizedString("KXLanguage", kNamed);
    all += KXLocalizedString(u"Two lines\n"
                             u"joined");
    // KXLocalizedString(QStringLiteral("Only in a comment"))
    return all + KXLocalizedString(chosen);
}
} // namespace velmora
)cpp");
    const QByteArray tables = context("KQShortcutLocalizable", message("Filled %@", "Filled %@")) +
                              context("KXLanguage", message("Named", "Named")) +
                              context("Localizable", message("Either", "Either") + message("Or", "Or") +
                                                         message("Present", "Present") +
                                                         message("Two lines\njoined", "Two lines\njoined") +
                                                         message("Missing in de", "Missing in de"));
    const QByteArray german =
        context("KQShortcutLocalizable", message("Filled %@", "Gefüllt")) +
        context("KXLanguage", message("Named", "")) +
        context("Localizable", message("Either", "Entweder") + message("Or", "Oder", " type=\"unfinished\"") +
                                   message("Present", "Vorhanden") + message("Two lines\njoined", "Zwei"));
    writeFile(root.filePath(QStringLiteral("resources/translations/velmora_en.ts")), ts("en", tables));
    writeFile(root.filePath(QStringLiteral("resources/translations/velmora_de.ts")), ts("de", german));

    const CheckRun run = runCheck(root.path());
    EXPECT_EQ(run.exitCode, 1);
    const QStringList expected = {
        QStringLiteral("Localizable 'Missing in de' in de: no entry (used at src/reply/Sample.cpp:6)"),
        QStringLiteral(
            "KQShortcutLocalizable 'Filled %@' in de: placeholders [] differ from the English ['%@']"),
        QStringLiteral("Localizable 'Or' in de: the entry is unfinished"),
        QStringLiteral("KXLanguage 'Named' in de: the entry is empty"),
        QStringLiteral("src/reply/Sample.cpp:13: the key 'chosen' of table Localizable is built at run time"),
    };
    for (const QString &line : expected) {
        EXPECT_TRUE(run.output.contains(line)) << line.toStdString() << "\nin:\n" << run.output.toStdString();
    }
    for (const char *fine : {"'Present'", "'Either'", "Two lines\\njoined' in en", "Only in a comment"}) {
        EXPECT_FALSE(run.output.contains(QLatin1String(fine))) << fine << "\nin:\n"
                                                               << run.output.toStdString();
    }
}

QString runWriter(const QStringList &arguments, const QByteArray &input = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("python3"),
                  QStringList{QStringLiteral(VELMORA_SOURCE_DIR "/scripts/write-translations")} + arguments);
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    return QString::fromUtf8(process.readAll());
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The writer changes only the entries it is given, puts a new one in its table's key order and a new table
// in name order, and escapes what XML needs; the files stay as Qt Linguist writes them.
TEST(StringTables, TheWriterAddsAndChangesEntriesInPlace) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("velmora_de.ts"));
    writeFile(path,
              ts("de", context("B", message("b", "B")) +
                           context("D", message("a", "A") + message("c", "C", " type=\"unfinished\""))));
    const QStringList arguments = {QStringLiteral("--folder"), folder.path()};

    runWriter(arguments + QStringList{QStringLiteral("--keep")}, "de\tD\tb\tBee & Co\nde\tD\tc\tZeh\n");
    runWriter(arguments, "de\tD\ta\tA\nde\tC\tx\\ny\tX\n");
    EXPECT_EQ(
        readFile(path).toStdString(),
        ts("de", context("B", message("b", "B")) + context("C", message("x\ny", "X")) +
                     context("D", message("a", "A") + message("b", "Bee &amp; Co") + message("c", "Zeh")))
            .toStdString());

    runWriter(arguments + QStringList{QStringLiteral("--keep")}, "de\tD\tc\tnot this\n");
    runWriter(arguments, "de\tD\ta\tAh\n");
    const QByteArray written = readFile(path);
    EXPECT_TRUE(written.contains(message("c", "Zeh"))) << written.toStdString();
    EXPECT_TRUE(written.contains(message("a", "Ah"))) << written.toStdString();

    runWriter(arguments + QStringList{QStringLiteral("--drop")}, "de\tD\ta\nde\tC\tx\\ny\n");
    EXPECT_EQ(readFile(path).toStdString(),
              ts("de", context("B", message("b", "B")) +
                           context("D", message("b", "Bee &amp; Co") + message("c", "Zeh")))
                  .toStdString());
}

// Two branches that added entries at the same place of a table: both sides' entries stay, in key order.
TEST(StringTables, TheWriterSettlesCollidingAdditions) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("velmora_ja.ts"));
    writeFile(path, ts("ja", context("D", message("a", "A") + "<<<<<<< HEAD\n" + message("b", "B") +
                                              message("d", "D") + "=======\n" + message("c", "C") +
                                              ">>>>>>> wt/other\n")));
    EXPECT_TRUE(runWriter({QStringLiteral("--resolve"), QStringLiteral("--folder"), folder.path()})
                    .contains(QStringLiteral("velmora_ja.ts: resolved")));
    EXPECT_EQ(readFile(path).toStdString(), ts("ja", context("D", message("a", "A") + message("b", "B") +
                                                                      message("c", "C") + message("d", "D")))
                                                .toStdString());
}

// Qt's own dialogs speak the language chosen for ours: their standard buttons come from Qt's translations,
// loaded together with our tables.
TEST(StringTables, QtsOwnButtonsFollowTheLanguage) {
    const test::FixedLanguage language(QStringLiteral("en"));
    const struct {
        const char *code;
        const char *cancel;
    } cases[] = {
        {"de", "Abbrechen"},   {"fr", "Annuler"},    {"es", "Cancelar"},
        {"pt-PT", "Cancelar"}, {"ja", "キャンセル"}, {"ko", "취소"},
        {"zh-Hans", "取消"},   {"zh-Hant", "取消"},  {"en", "Cancel"},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(Localization::load(QLatin1String(c.code)), QLatin1String(c.code));
        QCoreApplication::processEvents();
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), c.cancel) << c.code;
    }
}

} // namespace
} // namespace velmora
