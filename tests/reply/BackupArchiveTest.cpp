#include "reply/exchange/BackupArchive.h"

#include "ExchangeFixture.h"
#include "StoreFixture.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "platform/archive/ArchiveObject.h"
#include "platform/archive/KeyedArchiver.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/exchange/ZipReader.h"
#include "reply/exchange/ZipWriter.h"
#include "reply/store/SqliteDatabase.h"
#include "settings/ConfigModel.h"
#include "support/ChildProcess.h"
#include "support/KilledChild.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>

namespace velmora::test {
namespace {

const QDateTime kWhen(QDate(2024, 3, 9), QTime(14, 5, 59));

QStringList filesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Runs a command; its exit code (or -1) and what it printed.
std::pair<int, QString> command(const QString &program, const QStringList &arguments,
                                const QString &folder = {}) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {-1, QString()};
    }
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

/// Exports the home's library with both items and answers the archive's path.
QString exportBoth(const LibraryHome &home) {
    const QString folder = home.folder(QStringLiteral("Desktop"));
    const ExchangeOutcome outcome =
        BackupArchive::exportFilesToUrl(home.library(), folder, BackupArchive::archiveName({}, kWhen), {});
    EXPECT_TRUE(outcome.success) << outcome.detail.toStdString();
    return outcome.path;
}

TEST(BackupArchive, ABackupMadeInOneHomeRestoresInAnother) {
    LibraryHome source;
    source.fill();
    BackupEngine sourceEngine(source.library());
    OutcomeWaiter exported;
    sourceEngine.exportFilesToUrl(source.folder(QStringLiteral("Desktop")), {}, exported.completion());
    const ExchangeOutcome written = exported.wait();
    ASSERT_TRUE(written.success) << written.detail.toStdString();
    EXPECT_EQ(written.messageKey, QStringLiteral("Export Complete"));
    EXPECT_EQ(filesIn(QFileInfo(written.path).path()), QStringList{QFileInfo(written.path).fileName()});
    EXPECT_TRUE(QFileInfo(written.path).fileName().startsWith(QStringLiteral("Velmora_backup_All backup_")));
    EXPECT_EQ(filesIn(source.library().dataFolder()), QStringList{QStringLiteral("reply.sqlite")})
        << "no staging folder stays behind";

    LibraryHome target;
    target.fill(QStringLiteral("B"));
    BackupEngine engine(target.library());
    int configReloads = 0;
    engine.configRestoredHandler = [&] { ++configReloads; };
    int groupsChanged = 0;
    QObject observer;
    addNotificationName(&observer, BackupEngine::kGroupsChangedName,
                        [&](const Notification &) { ++groupsChanged; });
    OutcomeWaiter imported;
    engine.importFromUrl(written.path, {}, imported.completion());
    const ExchangeOutcome restored = imported.wait();
    ASSERT_TRUE(restored.success) << restored.detail.toStdString();
    EXPECT_EQ(restored.messageKey, QStringLiteral("Import Complete"));
    EXPECT_EQ(snapshotOf(target), snapshotOf(source));
    // The live store serves the restored library at once.
    EXPECT_EQ(target.store().getReplyGroups(), source.store().getReplyGroups());
    EXPECT_EQ(configReloads, 1);
    EXPECT_EQ(groupsChanged, 1);
    EXPECT_EQ(ConfigModel::fromArchive(*target.library().configBytes())->shortcutHotKey->keyCode, 40);
    EXPECT_FALSE(QFileInfo::exists(target.library().dataFolder() + QStringLiteral("/Velmora_back_import")));
}

TEST(BackupArchive, TheTicksChooseTheNameAndTheEntries) {
    LibraryHome home;
    home.fill();
    struct Case {
        BackupItems items;
        QString label;
        QList<QByteArray> entries;
    };
    const QList<Case> cases = {
        {{true, true}, QStringLiteral("All backup_"), {"config.data", "reply.sqlite"}},
        {{true, false}, QStringLiteral("Configuration backup_"), {"config.data"}},
        {{false, true}, QStringLiteral("Quick reply backup_"), {"reply.sqlite"}},
    };
    for (const Case &item : cases) {
        const QString name = BackupArchive::archiveName(item.items, kWhen);
        EXPECT_EQ(name,
                  QStringLiteral("Velmora_backup_") + item.label + QStringLiteral("2024_03_09_14_05_59"));
        const QString folder = home.folder(QStringLiteral("out"));
        const ExchangeOutcome outcome =
            BackupArchive::exportFilesToUrl(home.library(), folder, name, item.items);
        ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
        std::optional<ZipReader> zip = ZipReader::open(outcome.path);
        ASSERT_TRUE(zip);
        QList<QByteArray> names;
        for (const ZipReader::Entry &entry : zip->entries()) {
            names.append(entry.name);
        }
        EXPECT_EQ(names, item.entries) << name.toStdString();
    }
    // Only the database ticked on import: the archive's settings are left alone.
    LibraryHome other;
    other.fill(QStringLiteral("B"));
    const LibrarySnapshot before = snapshotOf(other);
    const ExchangeOutcome outcome =
        BackupArchive::importFromUrl(other.library(), exportBoth(home), {false, true});
    ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    EXPECT_FALSE(outcome.restoredConfig);
    EXPECT_EQ(snapshotOf(other).config, before.config);
    EXPECT_EQ(snapshotOf(other).groups, snapshotOf(home).groups);
}

TEST(BackupArchive, OtherZipProgramsReadOursAndWeReadTheirs) {
    LibraryHome source;
    source.fill();
    const QString archive = exportBoth(source);
    const auto [tested, output] = command(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    EXPECT_EQ(tested, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("No errors detected"))) << output.toStdString();

    // The same two files zipped by another program.
    const QString loose = source.folder(QStringLiteral("loose"));
    ASSERT_EQ(
        command(QStringLiteral("unzip"), {QStringLiteral("-q"), archive, QStringLiteral("-d"), loose}).first,
        0);
    const QString theirs = source.folder(QStringLiteral("theirs")) + QStringLiteral("/backup");
    ASSERT_EQ(command(QStringLiteral("zip"),
                      {QStringLiteral("-q"), QStringLiteral("-X"), theirs, QStringLiteral("config.data"),
                       QStringLiteral("reply.sqlite")},
                      loose)
                  .first,
              0);
    LibraryHome target;
    const ExchangeOutcome outcome =
        BackupArchive::importFromUrl(target.library(), theirs + QStringLiteral(".zip"), {});
    ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    EXPECT_EQ(snapshotOf(target), snapshotOf(source));
}

/// An intact SQLite database without our tables.
QByteArray otherDatabase(const QString &folder) {
    const QString path = folder + QStringLiteral("/other.sqlite");
    {
        SqliteDatabase db(path);
        EXPECT_TRUE(db.exec("create table t_reply (x integer); insert into t_reply values (1)"));
    }
    const QByteArray bytes = readAll(path);
    QFile::remove(path);
    return bytes;
}

/// A zip written entry by entry; a null mode writes a regular file.
QString zipOf(const QString &path, const QList<std::tuple<QByteArray, QByteArray, quint32>> &entries) {
    ZipWriter zip(path);
    for (const auto &[name, bytes, mode] : entries) {
        zip.addBytes(name, bytes, kWhen, mode == 0 ? ZipWriter::kFileMode : mode);
    }
    EXPECT_TRUE(zip.close());
    return path;
}

TEST(BackupArchive, BadArchivesChangeNothingAndSayImportFailed) {
    LibraryHome good;
    good.fill(QStringLiteral("B"));
    const QByteArray database = readAll(good.databasePath());
    const QByteArray config = *good.library().configBytes();

    LibraryHome home;
    home.fill();
    const LibrarySnapshot before = snapshotOf(home);
    const QString folder = home.folder(QStringLiteral("bad"));
    const QString archive = exportBoth(good);

    ArchiveObject foreign(QStringLiteral("HotkeyModel"));
    foreign.encodeInteger(QStringLiteral("keyCode"), 1);
    QFile text(folder + QStringLiteral("/text"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is no zip archive at all\n");
    text.close();
    QFile truncated(folder + QStringLiteral("/truncated"));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    truncated.write(readAll(archive).left(readAll(archive).size() / 2));
    truncated.close();

    const QList<std::pair<const char *, QString>> cases = {
        {"no zip", text.fileName()},
        {"missing file", folder + QStringLiteral("/none")},
        {"truncated", truncated.fileName()},
        {"parent names", zipOf(folder + QStringLiteral("/parent"),
                               {{"../reply.sqlite", database, 0}, {"../config.data", config, 0}})},
        {"absolute names", zipOf(folder + QStringLiteral("/absolute"),
                                 {{"/reply.sqlite", database, 0}, {"/tmp/config.data", config, 0}})},
        {"in a subfolder", zipOf(folder + QStringLiteral("/sub"), {{"backup/reply.sqlite", database, 0}})},
        {"symbolic link",
         zipOf(folder + QStringLiteral("/link"), {{"reply.sqlite", "/etc/passwd", S_IFLNK | 0777}})},
        {"named twice", zipOf(folder + QStringLiteral("/twice"),
                              {{"reply.sqlite", database, 0}, {"reply.sqlite", database, 0}})},
        {"database bomb",
         zipOf(folder + QStringLiteral("/bomb"), {{"reply.sqlite", QByteArray(64 << 20, '\0'), 0}})},
        {"settings bomb",
         zipOf(folder + QStringLiteral("/bomb2"), {{"config.data", QByteArray(64 << 20, 'a'), 0}})},
        {"garbage database",
         zipOf(folder + QStringLiteral("/garbage"),
               {{"reply.sqlite", QByteArray("SQLite format 3\0garbage garbage", 32).repeated(200), 0}})},
        {"database of another program",
         zipOf(folder + QStringLiteral("/other"), {{"reply.sqlite", otherDatabase(folder), 0}})},
        {"foreign settings archive",
         zipOf(folder + QStringLiteral("/foreign"), {{"config.data", KeyedArchiver::archive(foreign), 0}})},
        {"both parts damaged",
         zipOf(folder + QStringLiteral("/both"), {{"config.data", KeyedArchiver::archive(foreign), 0},
                                                  {"reply.sqlite", otherDatabase(folder), 0}})},
        {"settings that are no archive",
         zipOf(folder + QStringLiteral("/plain"), {{"config.data", "hello", 0}})},
    };
    for (const auto &[what, path] : cases) {
        const ExchangeOutcome outcome = BackupArchive::importFromUrl(home.library(), path, {});
        EXPECT_FALSE(outcome.success) << what;
        EXPECT_EQ(outcome.messageKey, QStringLiteral("Import Failed")) << what;
        EXPECT_EQ(outcome.style, ExchangeOutcome::Style::Error) << what;
        EXPECT_FALSE(outcome.restoredDatabase || outcome.restoredConfig) << what;
        EXPECT_EQ(snapshotOf(home), before) << what;
        EXPECT_EQ(filesIn(home.library().dataFolder()), QStringList{QStringLiteral("reply.sqlite")}) << what;
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/reply.sqlite")));
    EXPECT_EQ(home.store().getReplyGroups(), before.groups) << "the store is open and serves the old library";
}

TEST(BackupArchive, ADamagedPartIsLeftAsItWasAndTheWholeOneComesBack) {
    LibraryHome good;
    good.fill(QStringLiteral("B"));
    const LibrarySnapshot incoming = snapshotOf(good);
    const QByteArray database = readAll(good.databasePath());
    const QByteArray config = *incoming.config;
    const QString folder = good.folder(QStringLiteral("damaged"));
    ArchiveObject foreign(QStringLiteral("HotkeyModel"));
    foreign.encodeInteger(QStringLiteral("keyCode"), 1);

    struct Case {
        const char *what;
        QList<std::tuple<QByteArray, QByteArray, quint32>> entries;
        bool database;
        const char *key;
    };
    const QList<Case> cases = {
        {"settings of another class",
         {{"config.data", KeyedArchiver::archive(foreign), 0}, {"reply.sqlite", database, 0}},
         true,
         "Replies imported, settings unchanged"},
        {"settings that are no archive",
         {{"reply.sqlite", database, 0}, {"config.data", "hello", 0}},
         true,
         "Replies imported, settings unchanged"},
        {"settings named twice",
         {{"config.data", config, 0}, {"config.data", config, 0}, {"reply.sqlite", database, 0}},
         true,
         "Replies imported, settings unchanged"},
        {"settings that are a link",
         {{"config.data", "/etc/passwd", S_IFLNK | 0777}, {"reply.sqlite", database, 0}},
         true,
         "Replies imported, settings unchanged"},
        {"a garbage database",
         {{"config.data", config, 0},
          {"reply.sqlite", QByteArray("SQLite format 3\0garbage garbage", 32).repeated(200), 0}},
         false,
         "Settings imported, replies unchanged"},
        {"a database of another program",
         {{"reply.sqlite", otherDatabase(folder), 0}, {"config.data", config, 0}},
         false,
         "Settings imported, replies unchanged"},
        {"a database that is no SQLite file",
         {{"config.data", config, 0}, {"reply.sqlite", "hello", 0}},
         false,
         "Settings imported, replies unchanged"},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LibraryHome home;
        home.fill();
        const LibrarySnapshot before = snapshotOf(home);
        const QString archive = zipOf(folder + QStringLiteral("/%1").arg(index++), c.entries);
        const ExchangeOutcome outcome = BackupArchive::importFromUrl(home.library(), archive, {});
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.messageKey, QLatin1String(c.key));
        EXPECT_EQ(outcome.style, ExchangeOutcome::Style::Error);
        EXPECT_EQ(outcome.restoredDatabase, c.database);
        EXPECT_EQ(outcome.restoredConfig, !c.database);
        EXPECT_TRUE(outcome.detail.startsWith(c.database ? QLatin1String("config.data: ")
                                                         : QLatin1String("reply.sqlite: ")))
            << outcome.detail.toStdString();
        const LibrarySnapshot after = snapshotOf(home);
        const LibrarySnapshot &library = c.database ? incoming : before;
        EXPECT_EQ(after.groups, library.groups);
        EXPECT_EQ(after.replies, library.replies);
        EXPECT_EQ(after.config, c.database ? before.config : incoming.config);
        EXPECT_EQ(home.store().getReplyGroups(), after.groups) << "the store serves what is on disk";
        EXPECT_EQ(filesIn(home.library().dataFolder()), QStringList{QStringLiteral("reply.sqlite")});
    }
}

TEST(BackupArchive, AKillAtAnyPointOfARestoreLeavesOneWholeLibrary) {
    LibraryHome source;
    source.fill(QStringLiteral("B"));
    source.addBulk(600 * 1024); // several chunks to unpack
    const QString archive = exportBoth(source);
    const LibrarySnapshot incoming = snapshotOf(source);

    LibraryHome home;
    home.fill();
    const LibrarySnapshot old = snapshotOf(home);
    int point = 0;
    for (;; ++point) {
        const bool killed = killWhenReached([&](const std::function<void()> &reached) {
            KXCacheTools store(home.databasePath());
            const UserLibrary library{&store, std::make_shared<DefaultsStore>(home.defaultsPath())};
            int steps = 0;
            (void)BackupArchive::importFromUrl(library, archive, {}, [&] {
                if (steps++ == point) {
                    reached();
                }
            });
        });
        if (!killed) {
            break;
        }
        ASSERT_TRUE(isWholeDatabase(home.databasePath())) << "point " << point;
        const LibrarySnapshot now = snapshotOf(home);
        EXPECT_TRUE(now.groups == old.groups || now.groups == incoming.groups) << "point " << point;
        EXPECT_TRUE(now.replies == old.replies || now.replies == incoming.replies) << "point " << point;
        EXPECT_TRUE(now.config == old.config || now.config == incoming.config) << "point " << point;
    }
    EXPECT_GT(point, 5) << "the restore has steps to stop at";
    // What a killed restore left does not stand in the way of the next one.
    const ExchangeOutcome outcome = BackupArchive::importFromUrl(home.library(), archive, {});
    ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    EXPECT_EQ(snapshotOf(home), incoming);
}

TEST(BackupArchive, AFullDiskFailsTheExportAndKeepsTheRepliesWhileTheSettingsComeBack) {
    LibraryHome home;
    home.fill();
    home.addBulk(400 * 1024);
    const LibrarySnapshot before = snapshotOf(home);
    const QString folder = home.folder(QStringLiteral("Desktop"));
    const QString name = BackupArchive::archiveName({}, kWhen);
    const int exported = runInChild([&] {
        limitFileSize(64 * 1024);
        KXCacheTools store(home.databasePath());
        const ExchangeOutcome outcome = BackupArchive::exportFilesToUrl(
            {&store, std::make_shared<DefaultsStore>(home.defaultsPath())}, folder, name, {});
        return outcome.success ? 1 : outcome.messageKey == QLatin1String("Export Failed") ? 2 : 3;
    });
    EXPECT_EQ(exported, 2);
    EXPECT_EQ(filesIn(folder), QStringList()) << "no archive, whole or partial";
    EXPECT_EQ(filesIn(home.library().dataFolder()), QStringList{QStringLiteral("reply.sqlite")});

    LibraryHome source;
    source.fill(QStringLiteral("B"));
    source.addBulk(400 * 1024);
    const QString archive = exportBoth(source);
    // The database finds no room; the settings, small, still come back.
    const int imported = runInChild([&] {
        limitFileSize(64 * 1024);
        KXCacheTools store(home.databasePath());
        const ExchangeOutcome outcome = BackupArchive::importFromUrl(
            {&store, std::make_shared<DefaultsStore>(home.defaultsPath())}, archive, {});
        return outcome.success                                                               ? 1
               : outcome.messageKey == QLatin1String("Settings imported, replies unchanged") ? 2
                                                                                             : 3;
    });
    EXPECT_EQ(imported, 2);
    const LibrarySnapshot after = snapshotOf(home);
    EXPECT_EQ(after.groups, before.groups);
    EXPECT_EQ(after.replies, before.replies);
    EXPECT_EQ(after.config, source.library().configBytes());
}

TEST(BackupArchive, StoreCallsDuringARestoreSeeTheOldLibraryOrTheNewOne) {
    LibraryHome source;
    source.fill(QStringLiteral("B"));
    source.addBulk(3 * 1024 * 1024);
    const QString archive = exportBoth(source);
    // Both libraries have the same groups; their replies differ.
    const ReplyGroupModel group = source.store().getReplyGroups().first();
    const QList<ReplyModel> incoming = source.store().getAllReplysWithGroup(group);
    LibraryHome home;
    home.fill();
    const QList<ReplyModel> old = home.store().getAllReplysWithGroup(group);
    ASSERT_NE(old, incoming);

    BackupEngine engine(home.library());
    OutcomeWaiter imported;
    engine.importFromUrl(archive, {}, imported.completion());
    int calls = 0;
    int strays = 0;
    // The windows keep calling the store on the main thread meanwhile.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<ReplyModel> seen = home.store().getAllReplysWithGroup(group);
            ++calls;
            strays += seen == old || seen == incoming ? 0 : 1;
            return !engine.isRunning();
        },
        30000));
    EXPECT_TRUE(imported.wait().success);
    EXPECT_GT(calls, 2) << "the store was called while the restore ran";
    EXPECT_EQ(strays, 0) << "of " << calls << " calls";
    EXPECT_EQ(home.store().getAllReplysWithGroup(group), incoming);
}

TEST(BackupArchive, OneExchangeRunsAtATime) {
    LibraryHome home;
    home.fill();
    home.addBulk(2 * 1024 * 1024);
    BackupEngine engine(home.library());
    OutcomeWaiter first;
    OutcomeWaiter second;
    engine.exportFilesToUrl(home.folder(QStringLiteral("one")), {}, first.completion());
    EXPECT_TRUE(engine.isRunning());
    engine.exportDataToExcel(home.folder(QStringLiteral("two")), second.completion());
    const ExchangeOutcome refused = second.wait();
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.style, ExchangeOutcome::Style::Note);
    EXPECT_EQ(refused.messageKey, BackupEngine::kBusyKey);
    EXPECT_TRUE(first.wait().success);
    EXPECT_EQ(first.count(), 1);
    EXPECT_FALSE(engine.isRunning());
}

} // namespace
} // namespace velmora::test
