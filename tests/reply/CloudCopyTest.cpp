#include "reply/exchange/CloudCopy.h"

#include "ExchangeFixture.h"
#include "foundation/timing/ManualClock.h"
#include "platform/core/Services.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/exchange/CloudSync.h"
#include "support/ChildProcess.h"
#include "support/KilledChild.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace velmora::test {
namespace {

QStringList entriesOf(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QStringList kCopy = {QStringLiteral("backup_date"), QStringLiteral("config.data"),
                           QStringLiteral("reply.sqlite")};

/// A cloud folder in the home, the sync and engine over it, and a clock the test moves.
class Cloud : public ::testing::Test {
protected:
    void SetUp() override {
        root = home.folder(QStringLiteral("Cloud"));
        documents = root + QStringLiteral("/Velmora/Documents");
    }

    /// Uploads the library with the date text and checks that it worked.
    void uploadFrom(const LibraryHome &from, const QString &date = QStringLiteral("2024-03-09 14:05:59")) {
        QDir().mkpath(documents);
        const ExchangeOutcome outcome = CloudCopy::upload(from.library(), documents, date);
        ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    }

    /// A copy uploaded from another home, then `stall` (what the sync client has not fetched yet), then this
    /// home filled; answers this home's library before any restore.
    LibrarySnapshot copyStalledBy(const LibraryHome &source, const std::function<void()> &stall) {
        uploadFrom(source);
        stall();
        home.fill();
        return snapshotOf(home);
    }

    /// Starts the download and waits until its poll runs.
    void startDownload(OutcomeWaiter &waiter) {
        sync.download(waiter.completion());
        EXPECT_TRUE(QTest::qWaitFor([&] { return sync.isPolling(); }, 10000));
    }

    LibraryHome home;
    QString root;
    QString documents;
    ManualClock clock;
    BackupEngine engine{home.library()};
    CloudSync sync{engine, [this] { return CloudContainer(root); }, clock};
};

TEST_F(Cloud, TheContainerIsVelmoraInsideTheChosenFolder) {
    EXPECT_FALSE(CloudContainer().isAvailable());
    EXPECT_FALSE(CloudContainer(QStringLiteral("relative/folder")).isAvailable());
    EXPECT_FALSE(CloudContainer(root + QStringLiteral("/missing")).isAvailable());
    EXPECT_EQ(CloudContainer(root + QStringLiteral("/missing")).documentsPath(), QString()) << "never made";
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/missing")));
    EXPECT_EQ(sync.iCloudDocumentsUrl(), documents);
    EXPECT_TRUE(QFileInfo(documents).isDir());
    EXPECT_EQ(entriesOf(root), QStringList{QStringLiteral("Velmora")});
    EXPECT_FALSE(sync.getiCloudBackupDate());

    // Choosing the folder keeps the other addresses of the file in use.
    const QString system = qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/app.velmora.Velmora");
    QDir().mkpath(system);
    write(system + QStringLiteral("/services.conf"), "[account]\nserver=https://accounts.example\n");
    ASSERT_TRUE(CloudContainer::chooseFolder(root));
    EXPECT_EQ(CloudContainer::fromServices().root(), root);
    EXPECT_EQ(Services::value(QStringLiteral("account/server")), QStringLiteral("https://accounts.example"));
    ASSERT_TRUE(CloudContainer::chooseFolder(QString()));
    EXPECT_FALSE(CloudContainer::fromServices().isAvailable());

    // Signed out: the buttons say so and the automatic backup does nothing.
    root = root + QStringLiteral("/gone");
    OutcomeWaiter up;
    OutcomeWaiter down;
    OutcomeWaiter automatic;
    sync.upload(up.completion());
    sync.download(down.completion());
    sync.iCloudBackup(automatic.completion());
    EXPECT_EQ(up.wait().messageKey, QStringLiteral("iCloud permissions are not turned on"));
    EXPECT_EQ(down.wait().messageKey, QStringLiteral("iCloud permissions are not turned on"));
    EXPECT_EQ(automatic.wait().style, ExchangeOutcome::Style::Silent);
}

TEST_F(Cloud, AnUploadLeavesExactlyTheCopyAndRestoresInAnotherHome) {
    home.fill();
    ASSERT_EQ(sync.iCloudDocumentsUrl(), documents);
    write(documents + QStringLiteral("/stray.txt"), "old");
    QDir().mkpath(documents + QStringLiteral("/junk/deeper"));
    write(documents + QStringLiteral("/junk/deeper/x"), "x");
    write(root + QStringLiteral("/outside.txt"), "not ours");
    QSignalSpy dates(&sync, &CloudSync::backupDateChanged);
    OutcomeWaiter up;
    sync.upload(up.completion());
    const ExchangeOutcome outcome = up.wait();
    ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    EXPECT_EQ(outcome.messageKey, QStringLiteral("iCloud sync succeeded"));
    EXPECT_EQ(outcome.style, ExchangeOutcome::Style::Success);
    Localization::load(QStringLiteral("en"));
    EXPECT_EQ(outcome.message(), QStringLiteral("Cloud folder sync succeeded"))
        << "this desktop has no iCloud";
    EXPECT_EQ(entriesOf(documents), kCopy);
    EXPECT_EQ(bytesOf(root + QStringLiteral("/outside.txt")), "not ours");
    ASSERT_EQ(dates.size(), 1);
    EXPECT_EQ(dates[0][0].toString(), QString::fromUtf8(bytesOf(documents + QStringLiteral("/backup_date"))));
    EXPECT_EQ(sync.getiCloudBackupDate(), dates[0][0].toString());
    EXPECT_TRUE(
        QDateTime::fromString(dates[0][0].toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());

    LibraryHome other;
    other.fill(QStringLiteral("B"));
    BackupEngine otherEngine(other.library());
    int reloads = 0;
    otherEngine.configRestoredHandler = [&] { ++reloads; };
    CloudSync otherSync(
        otherEngine, [this] { return CloudContainer(root); }, clock);
    OutcomeWaiter down;
    otherSync.download(down.completion());
    ASSERT_TRUE(QTest::qWaitFor([&] { return otherSync.isPolling(); }, 10000));
    clock.advance(CloudSync::kPollIntervalMs);
    const ExchangeOutcome restored = down.wait();
    ASSERT_TRUE(restored.success) << restored.detail.toStdString();
    EXPECT_EQ(restored.messageKey, QStringLiteral("iCloud sync succeeded"));
    EXPECT_EQ(snapshotOf(other), snapshotOf(home));
    EXPECT_EQ(reloads, 1);
}

TEST_F(Cloud, TheDownloadWaitsForFilesThatComeLate) {
    LibraryHome source;
    source.fill(QStringLiteral("B"));
    // The sync client is still fetching the database: only its partial download is here.
    const LibrarySnapshot before = copyStalledBy(source, [&] {
        QFile::rename(documents + QStringLiteral("/reply.sqlite"), root + QStringLiteral("/held"));
        write(documents + QStringLiteral("/.reply.sqlite.part"), "half");
    });
    QSignalSpy checks(&sync, &CloudSync::pollChecked);
    OutcomeWaiter down;
    startDownload(down);
    for (int tick = 1; tick <= 3; ++tick) {
        clock.advance(CloudSync::kPollIntervalMs);
        QTRY_COMPARE(checks.size(), tick);
    }
    EXPECT_EQ(checks.last()[0].toLongLong(), 6);
    EXPECT_EQ(down.count(), 0);
    EXPECT_EQ(snapshotOf(home), before);

    // Then only a placeholder for it (kept online), still nothing restored.
    QFile::remove(documents + QStringLiteral("/.reply.sqlite.part"));
    write(documents + QStringLiteral("/reply.sqlite.nextcloud"), "");
    clock.advance(CloudSync::kPollIntervalMs);
    QTRY_COMPARE(checks.size(), 4);
    EXPECT_EQ(down.count(), 0);

    // The file arrives: the next tick restores it.
    QFile::remove(documents + QStringLiteral("/reply.sqlite.nextcloud"));
    ASSERT_TRUE(QFile::rename(root + QStringLiteral("/held"), documents + QStringLiteral("/reply.sqlite")));
    clock.advance(CloudSync::kPollIntervalMs);
    const ExchangeOutcome outcome = down.wait();
    ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    EXPECT_EQ(snapshotOf(home), snapshotOf(source));
    EXPECT_FALSE(sync.isPolling());
}

TEST_F(Cloud, ThePollGivesUpAtTheTickAfterSixHundredSeconds) {
    LibraryHome source;
    source.fill(QStringLiteral("B"));
    // Kept online only: a placeholder that never turns into the file.
    const LibrarySnapshot before = copyStalledBy(source, [&] {
        QFile::remove(documents + QStringLiteral("/reply.sqlite"));
        write(documents + QStringLiteral("/reply.sqlite.nextcloud"), "");
    });
    QSignalSpy checks(&sync, &CloudSync::pollChecked);
    OutcomeWaiter down;
    startDownload(down);
    const qint64 start = clock.now();
    for (int tick = 1; tick <= 301; ++tick) {
        clock.advance(CloudSync::kPollIntervalMs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return checks.size() == tick; }, 10000)) << "tick " << tick;
    }
    EXPECT_EQ(checks.last()[0].toLongLong(), 602) << "the last check ran with the counter at 600";
    EXPECT_EQ(down.count(), 0);
    clock.advance(CloudSync::kPollIntervalMs);
    const ExchangeOutcome outcome = down.wait();
    EXPECT_EQ(clock.now() - start, 604000);
    EXPECT_EQ(checks.size(), 301);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.messageKey, QStringLiteral("iCloud sync failed"));
    EXPECT_EQ(snapshotOf(home), before);
}

TEST_F(Cloud, AFolderThatGoesAwayWhileTheDownloadWaitsEndsIt) {
    LibraryHome source;
    source.fill(QStringLiteral("B"));
    const LibrarySnapshot before =
        copyStalledBy(source, [&] { write(documents + QStringLiteral("/.reply.sqlite.partial"), ""); });
    QSignalSpy checks(&sync, &CloudSync::pollChecked);
    OutcomeWaiter down;
    startDownload(down);
    clock.advance(CloudSync::kPollIntervalMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return checks.size() == 1; }, 10000));
    ASSERT_TRUE(QDir().rename(root, home.folder(QStringLiteral("Unmounted")) + QStringLiteral("/Cloud")));
    clock.advance(CloudSync::kPollIntervalMs);
    const ExchangeOutcome outcome = down.wait();
    EXPECT_EQ(outcome.messageKey, QStringLiteral("iCloud permissions are not turned on"));
    EXPECT_FALSE(sync.isPolling());
    EXPECT_EQ(snapshotOf(home), before);
    EXPECT_FALSE(QFileInfo::exists(root));
}

TEST_F(Cloud, RestoresThatCannotWorkSayWhy) {
    home.fill();
    const LibrarySnapshot before = snapshotOf(home);
    ASSERT_EQ(sync.iCloudDocumentsUrl(), documents);
    write(documents + QStringLiteral("/reply.sqlite"), "no database");
    struct Case {
        const char *what;
        std::function<void()> prepare;
        QString key;
    };
    const QList<Case> cases = {
        {"no date", [] {}, QStringLiteral("No backup")},
        {"a damaged database",
         [&] { write(documents + QStringLiteral("/backup_date"), "2024-01-01 00:00:00"); },
         QStringLiteral("iCloud sync failed")},
        {"nothing but the date", [&] { QFile::remove(documents + QStringLiteral("/reply.sqlite")); },
         QStringLiteral("iCloud sync failed")},
    };
    for (const Case &item : cases) {
        item.prepare();
        const ExchangeOutcome outcome = CloudCopy::restore(home.library(), documents);
        EXPECT_FALSE(outcome.success) << item.what;
        EXPECT_EQ(outcome.messageKey, item.key) << item.what;
        EXPECT_EQ(snapshotOf(home), before) << item.what;
    }
}

TEST_F(Cloud, ADamagedFileOfTheCopyIsLeftOutAndTheWholeOneComesBack) {
    LibraryHome source;
    source.fill(QStringLiteral("B"));
    const LibrarySnapshot incoming = snapshotOf(source);
    home.fill();
    const LibrarySnapshot before = snapshotOf(home);
    const QString kept = home.folder(QStringLiteral("kept"));
    ASSERT_TRUE(CloudCopy::upload(home.library(), kept, QStringLiteral("2024-01-01 00:00:00")).success);
    struct Case {
        const char *what;
        QStringList damaged;
        const char *key;
        bool database;
        bool config;
    };
    const QList<Case> cases = {
        {"damaged settings",
         {QStringLiteral("config.data")},
         "Replies restored, settings unchanged",
         true,
         false},
        {"a damaged database",
         {QStringLiteral("reply.sqlite")},
         "Settings restored, replies unchanged",
         false,
         true},
        {"both damaged",
         {QStringLiteral("config.data"), QStringLiteral("reply.sqlite")},
         "iCloud sync failed",
         false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        uploadFrom(source);
        for (const QString &name : c.damaged) {
            write(documents + QLatin1Char('/') + name, "damaged");
        }
        const ExchangeOutcome outcome = CloudCopy::restore(home.library(), documents);
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.messageKey, QLatin1String(c.key));
        EXPECT_EQ(outcome.style, ExchangeOutcome::Style::Error);
        EXPECT_EQ(outcome.restoredDatabase, c.database);
        EXPECT_EQ(outcome.restoredConfig, c.config);
        const LibrarySnapshot after = snapshotOf(home);
        EXPECT_EQ(after.replies, c.database ? incoming.replies : before.replies);
        EXPECT_EQ(after.config, c.config ? incoming.config : before.config);
        // The library as it was, for the next case.
        ASSERT_TRUE(CloudCopy::restore(home.library(), kept).success);
        ASSERT_EQ(snapshotOf(home), before);
    }
}

TEST_F(Cloud, AnUploadRefusesWhileTheSyncClientIsBusyAndAnAutomaticOneLeavesAManualOneAlone) {
    home.fill();
    home.addBulk(2 * 1024 * 1024);
    ASSERT_EQ(sync.iCloudDocumentsUrl(), documents);
    write(documents + QStringLiteral("/.config.data.part"), "incoming");
    OutcomeWaiter busy;
    sync.upload(busy.completion());
    const ExchangeOutcome refused = busy.wait();
    EXPECT_EQ(refused.messageKey, QStringLiteral("iCloud syncing"));
    EXPECT_EQ(refused.style, ExchangeOutcome::Style::Error);
    EXPECT_EQ(entriesOf(documents), QStringList{QStringLiteral(".config.data.part")}) << "nothing written";
    QFile::remove(documents + QStringLiteral("/.config.data.part"));

    // A manual export runs; the timer's backup comes meanwhile and leaves it alone.
    OutcomeWaiter manual;
    OutcomeWaiter automatic;
    engine.exportFilesToUrl(home.folder(QStringLiteral("Desktop")), {}, manual.completion());
    sync.iCloudBackup(automatic.completion());
    const ExchangeOutcome skipped = automatic.wait();
    EXPECT_FALSE(skipped.success);
    EXPECT_EQ(skipped.style, ExchangeOutcome::Style::Silent);
    const ExchangeOutcome exported = manual.wait();
    EXPECT_TRUE(exported.success);
    EXPECT_EQ(exported.style, ExchangeOutcome::Style::Success);
    EXPECT_EQ(entriesOf(documents), QStringList());

    // On its own the automatic backup writes the copy, silently, and still tells the labels.
    QSignalSpy dates(&sync, &CloudSync::backupDateChanged);
    OutcomeWaiter quiet;
    sync.iCloudBackup(quiet.completion());
    const ExchangeOutcome uploaded = quiet.wait();
    EXPECT_TRUE(uploaded.success);
    EXPECT_EQ(uploaded.style, ExchangeOutcome::Style::Silent);
    EXPECT_EQ(dates.size(), 1);
    EXPECT_EQ(entriesOf(documents), kCopy);
}

TEST_F(Cloud, AKillAtAnyPointOfAnUploadLeavesAWholeCopy) {
    LibraryHome first;
    first.fill(QStringLiteral("B"));
    uploadFrom(first, QStringLiteral("2024-01-01 00:00:00"));
    const QByteArray oldConfig = bytesOf(documents + QStringLiteral("/config.data"));
    const LibrarySnapshot oldLibrary = snapshotOf(documents + QStringLiteral("/reply.sqlite"), QString());
    home.fill();
    home.addBulk(700 * 1024);
    const QByteArray newConfig = *home.library().configBytes();
    const LibrarySnapshot newLibrary = snapshotOf(home.databasePath(), QString());
    int point = 0;
    for (;; ++point) {
        const bool killed = killWhenReached([&](const std::function<void()> &reached) {
            KXCacheTools store(home.databasePath());
            int steps = 0;
            (void)CloudCopy::upload({&store, std::make_shared<DefaultsStore>(home.defaultsPath())}, documents,
                                    QStringLiteral("2024-02-02 00:00:00"), [&] {
                                        if (steps++ == point) {
                                            reached();
                                        }
                                    });
        });
        if (!killed) {
            break;
        }
        const QString database = documents + QStringLiteral("/reply.sqlite");
        ASSERT_TRUE(isWholeDatabase(database)) << "point " << point;
        const QByteArray config = bytesOf(documents + QStringLiteral("/config.data"));
        EXPECT_TRUE(config == oldConfig || config == newConfig) << "point " << point;
        const LibrarySnapshot copy = snapshotOf(database, QString());
        EXPECT_TRUE(copy.replies == oldLibrary.replies || copy.replies == newLibrary.replies)
            << "point " << point;
        EXPECT_TRUE(CloudCopy::backupDate(documents)) << "point " << point;
        EXPECT_TRUE(isWholeDatabase(home.databasePath())) << "point " << point;
    }
    EXPECT_GT(point, 5);
    // The next upload clears what a killed one left.
    const ExchangeOutcome outcome =
        CloudCopy::upload(home.library(), documents, QStringLiteral("2024-03-03 00:00:00"));
    ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    EXPECT_EQ(entriesOf(documents), kCopy);
}

TEST_F(Cloud, AFullDiskOrAVanishingFolderKeepsThePreviousCopy) {
    LibraryHome first;
    first.fill(QStringLiteral("B"));
    uploadFrom(first, QStringLiteral("2024-01-01 00:00:00"));
    const QMap<QString, QByteArray> old = [&] {
        QMap<QString, QByteArray> files;
        for (const QString &name : kCopy) {
            files.insert(name, bytesOf(documents + QLatin1Char('/') + name));
        }
        return files;
    }();
    auto same = [&](const QString &folder) {
        for (const QString &name : kCopy) {
            if (bytesOf(folder + QLatin1Char('/') + name) != old[name]) {
                return false;
            }
        }
        return true;
    };
    home.fill();
    home.addBulk(400 * 1024);
    const LibrarySnapshot library = snapshotOf(home);

    const int result = runInChild([&] {
        limitFileSize(64 * 1024);
        KXCacheTools store(home.databasePath());
        const ExchangeOutcome outcome =
            CloudCopy::upload({&store, std::make_shared<DefaultsStore>(home.defaultsPath())}, documents,
                              QStringLiteral("2024-02-02 00:00:00"));
        return outcome.success ? 1 : outcome.messageKey == QLatin1String("iCloud sync failed") ? 2 : 3;
    });
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(same(documents));
    EXPECT_EQ(entriesOf(documents), kCopy);

    // The drive goes away in the middle of the upload.
    const QString moved = home.folder(QStringLiteral("Unmounted"));
    int steps = 0;
    const ExchangeOutcome vanished =
        CloudCopy::upload(home.library(), documents, QStringLiteral("2024-02-02 00:00:00"), [&] {
            if (steps++ == 1) {
                QDir().rename(root, moved + QStringLiteral("/Cloud"));
            }
        });
    EXPECT_FALSE(vanished.success);
    EXPECT_EQ(vanished.messageKey, QStringLiteral("iCloud sync failed"));
    EXPECT_TRUE(same(moved + QStringLiteral("/Cloud/Velmora/Documents")));
    EXPECT_FALSE(QFileInfo::exists(root)) << "nothing is made where the folder was";

    // And in the middle of a restore.
    QDir().rename(moved + QStringLiteral("/Cloud"), root);
    steps = 0;
    const ExchangeOutcome lost = CloudCopy::restore(home.library(), documents, [&] {
        if (steps++ == 0) {
            QDir().rename(root, moved + QStringLiteral("/Cloud"));
        }
    });
    EXPECT_EQ(snapshotOf(home).replies, lost.success ? snapshotOf(first).replies : library.replies);
    EXPECT_TRUE(isWholeDatabase(home.databasePath()));
    EXPECT_EQ(home.store().getReplyGroups(), snapshotOf(home).groups);
}

} // namespace
} // namespace velmora::test
