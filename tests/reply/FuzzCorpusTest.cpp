// The kept inputs of the workbook, backup and keyed-archive fuzz targets, replayed on every test run through
// what reads them in the program: an input is taken or refused with its message, and a refused one (or a
// refused part of a backup) changes nothing.
#include "support/FuzzCorpus.h"

#include "ExchangeFixture.h"
#include "FuzzPackages.h"
#include "StoreFixture.h"
#include "reply/exchange/BackupArchive.h"
#include "reply/exchange/KXExcelTools.h"
#include "reply/store/ReplyModel.h"
#include "settings/ConfigModel.h"

#include <QMap>
#include <QTemporaryDir>

namespace velmora::test {
namespace {

using WorkbookCorpus = StoreFixture;

TEST_F(WorkbookCorpus, EveryKeptWorkbookImportsOrIsRefusedWithoutAChange) {
    // What each kept workbook gives; one found by the fuzzer and kept comes with its own line here.
    const QMap<QString, QString> expected{
        {QStringLiteral("hand_stored.xlsx"), QStringLiteral("Import Complete")},
        {QStringLiteral("openpyxl.xlsx"), QStringLiteral("Import Complete")},
        {QStringLiteral("parts_sheet_and_strings"), QStringLiteral("Import Complete")},
    };
    const QList<std::pair<QString, QByteArray>> inputs = fuzzCorpus(QStringLiteral("workbook"));
    ASSERT_FALSE(inputs.isEmpty()) << "the corpus is missing";
    ASSERT_TRUE(store.addReplyGroupWithName(QStringLiteral("kept")));
    QTemporaryDir dir;
    for (const auto &[name, bytes] : inputs) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(expected.contains(name)) << "no outcome is written down for this input";
        const QStringList before = replyRows(store);
        const QStringList groups = groupNames();
        const QString path = dir.filePath(name);
        ASSERT_TRUE(FuzzPackages::writeWorkbook(path, bytes));
        const ExchangeOutcome outcome = KXExcelTools::importWorkbook(store, path);
        EXPECT_EQ(outcome.messageKey, expected.value(name));
        if (!outcome.success) {
            EXPECT_EQ(replyRows(store), before);
            EXPECT_EQ(groupNames(), groups);
        }
    }
}

TEST(BackupCorpus, EveryKeptArchiveRestoresOrIsRefusedWithoutAChange) {
    struct Expected {
        QString message;
        bool replies;
        bool settings;
    };
    // What each kept archive gives, and which parts of the library it brings back.
    const QMap<QString, Expected> expected{
        // Python's zipfile, which stores no file type with its entries.
        {QStringLiteral("all_backup"), {QStringLiteral("Import Complete"), true, true}},
        {QStringLiteral("config_only"), {QStringLiteral("Import Complete"), false, true}},
        // The database is in a folder of the archive, not where a backup keeps it.
        {QStringLiteral("in_a_folder"), {QStringLiteral("Import Failed"), false, false}},
        {QStringLiteral("parts_both"), {QStringLiteral("Import Complete"), true, true}},
        {QStringLiteral("parts_database_only"), {QStringLiteral("Import Complete"), true, false}},
    };
    const QList<std::pair<QString, QByteArray>> inputs = fuzzCorpus(QStringLiteral("backup"));
    ASSERT_FALSE(inputs.isEmpty()) << "the corpus is missing";
    LibraryHome home;
    home.fill();
    QTemporaryDir dir;
    for (const auto &[name, bytes] : inputs) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(expected.contains(name)) << "no outcome is written down for this input";
        const Expected &outcome = expected[name];
        const LibrarySnapshot before = snapshotOf(home);
        const QString path = dir.filePath(name);
        ASSERT_TRUE(FuzzPackages::writeBackup(path, bytes));
        const ExchangeOutcome restored = BackupArchive::importFromUrl(home.library(), path, BackupItems{});
        EXPECT_EQ(restored.messageKey, outcome.message);
        EXPECT_EQ(restored.restoredDatabase, outcome.replies);
        EXPECT_EQ(restored.restoredConfig, outcome.settings);
        // A part that does not come back is left as it was.
        const LibrarySnapshot after = snapshotOf(home);
        if (!outcome.replies) {
            EXPECT_EQ(after.groups, before.groups);
            EXPECT_EQ(after.replies, before.replies);
        }
        if (!outcome.settings) {
            EXPECT_EQ(after.config, before.config);
        }
    }
}

TEST(ArchiveCorpus, EveryKeptArchiveIsAReplyOrSettingsRecordOrSaysItDoesNotDecode) {
    const QList<std::pair<QString, QByteArray>> inputs = fuzzCorpus(QStringLiteral("archive"));
    ASSERT_FALSE(inputs.isEmpty()) << "the corpus is missing";
    for (const auto &[name, bytes] : inputs) {
        QString why;
        const std::optional<ReplyModel> reply = ReplyModel::unarchive(bytes, &why);
        EXPECT_TRUE(reply || why.startsWith(QStringLiteral("does not decode"))) << name.toStdString();
        why.clear();
        const std::optional<ConfigModel> config = ConfigModel::fromArchive(bytes, &why);
        EXPECT_TRUE(config || why.startsWith(QStringLiteral("does not decode"))) << name.toStdString();
        // What decodes is stored again as we write it, and reads back the same.
        if (reply) {
            const std::optional<QByteArray> again = reply->archived();
            EXPECT_TRUE(!again || ReplyModel::unarchive(*again) == reply) << name.toStdString();
        }
        if (config) {
            EXPECT_EQ(ConfigModel::fromArchive(config->archive()), config) << name.toStdString();
        }
        // The seeds of the two records are whole ones, so that the fuzzer starts from the real thing.
        EXPECT_EQ(bool(reply), name == QLatin1String("reply_model")) << name.toStdString();
        EXPECT_EQ(bool(config), name == QLatin1String("config_model")) << name.toStdString();
    }
}

} // namespace
} // namespace velmora::test
