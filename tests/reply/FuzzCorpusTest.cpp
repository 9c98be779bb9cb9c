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

#include <QTemporaryDir>

namespace velmora::test {
namespace {

using WorkbookCorpus = StoreFixture;

TEST_F(WorkbookCorpus, EveryKeptWorkbookImportsOrIsRefusedWithoutAChange) {
    const QList<std::pair<QString, QByteArray>> inputs = fuzzCorpus(QStringLiteral("workbook"));
    ASSERT_FALSE(inputs.isEmpty()) << "the corpus is missing";
    ASSERT_TRUE(store.addReplyGroupWithName(QStringLiteral("kept")));
    QTemporaryDir dir;
    for (const auto &[name, bytes] : inputs) {
        const QStringList before = replyRows(store);
        const QStringList groups = groupNames();
        const QString path = dir.filePath(name);
        ASSERT_TRUE(FuzzPackages::writeWorkbook(path, bytes)) << name.toStdString();
        const ExchangeOutcome outcome = KXExcelTools::importWorkbook(store, path);
        if (!outcome.success) {
            EXPECT_TRUE(QStringList({QStringLiteral("Open file failed"), QStringLiteral("File is empty"),
                                     QStringLiteral("File content error")})
                            .contains(outcome.messageKey))
                << name.toStdString() << ": " << outcome.messageKey.toStdString();
            EXPECT_EQ(replyRows(store), before) << name.toStdString();
            EXPECT_EQ(groupNames(), groups) << name.toStdString();
        }
    }
}

TEST(BackupCorpus, EveryKeptArchiveRestoresOrIsRefusedWithoutAChange) {
    const QList<std::pair<QString, QByteArray>> inputs = fuzzCorpus(QStringLiteral("backup"));
    ASSERT_FALSE(inputs.isEmpty()) << "the corpus is missing";
    LibraryHome home;
    home.fill();
    QTemporaryDir dir;
    for (const auto &[name, bytes] : inputs) {
        const LibrarySnapshot before = snapshotOf(home);
        const QString path = dir.filePath(name);
        ASSERT_TRUE(FuzzPackages::writeBackup(path, bytes)) << name.toStdString();
        const ExchangeOutcome outcome = BackupArchive::importFromUrl(home.library(), path, BackupItems{});
        // Whole ones: one archive of Python's zipfile, which stores no file type with its entries, and one
        // packed from its parts.
        if (name == QLatin1String("all_backup") || name == QLatin1String("parts_both")) {
            EXPECT_TRUE(outcome.success) << outcome.detail.toStdString();
        }
        if (!outcome.success) {
            // A part refused is left as it was; the other may still have come back, and the message says so.
            const QString expected =
                outcome.restoredDatabase ? QStringLiteral("Replies imported, settings unchanged")
                : outcome.restoredConfig ? QStringLiteral("Settings imported, replies unchanged")
                                         : QStringLiteral("Import Failed");
            EXPECT_EQ(outcome.messageKey, expected) << name.toStdString();
            const LibrarySnapshot after = snapshotOf(home);
            if (!outcome.restoredDatabase) {
                EXPECT_EQ(after.groups, before.groups) << name.toStdString();
                EXPECT_EQ(after.replies, before.replies) << name.toStdString();
            }
            if (!outcome.restoredConfig) {
                EXPECT_EQ(after.config, before.config) << name.toStdString();
            }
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
