#include "StoreFixture.h"
#include "platform/core/Folders.h"
#include "support/KilledChild.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

#include <thread>

namespace velmora::test {
namespace {

using GroupStore = StoreFixture;

TEST(SharedStore, FirstUseMakesTheFolderAndAnEmptyLibrary) {
    const QString folder = Folders::data() + QStringLiteral("/Data");
    QDir(folder).removeRecursively();
    KXCacheTools &store = KXCacheTools::share();
    EXPECT_EQ(&store, &KXCacheTools::share());
    EXPECT_EQ(store.path(), folder + QStringLiteral("/reply.sqlite"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo::exists(store.path()));
    EXPECT_TRUE(store.getReplyGroups().isEmpty());
}

// A column declared "string" has numeric affinity: SQLite would store these as numbers.
TEST_F(GroupStore, NamesReadBackAsTyped) {
    const QStringList names = {QStringLiteral("007"),  QStringLiteral("0012"),      QStringLiteral(" 12 "),
                               QStringLiteral("1e3"),  QStringLiteral("1.50"),      QStringLiteral("+5"),
                               QStringLiteral("-0"),   QStringLiteral("  "),        QStringLiteral("常用 😀"),
                               QStringLiteral("x'00"), QStringLiteral("a');drop--")};
    EXPECT_EQ(groupNames(), QStringList());
    addGroups(names);
    EXPECT_EQ(groupNames(), names);

    QList<ReplyGroupModel> groups = store.getReplyGroups();
    for (ReplyGroupModel &group : groups) {
        group.name = QStringLiteral("0") + group.name;
        EXPECT_TRUE(store.editReplyGroup(group));
    }
    EXPECT_EQ(store.getReplyGroups(), groups);
}

TEST_F(GroupStore, AnEmptyNameIsRefused) {
    ReplyGroupModel group = addGroups({QStringLiteral("Common")}).value(0);
    EXPECT_FALSE(store.addReplyGroupWithName(QString()));
    EXPECT_FALSE(store.addReplyGroupWithName(QStringLiteral("")));
    group.name.clear();
    EXPECT_FALSE(store.editReplyGroup(group));
    EXPECT_EQ(groupNames(), QStringList{QStringLiteral("Common")});
}

TEST_F(GroupStore, NewGroupsComeLastAndSortDecidesTheOrder) {
    QList<ReplyGroupModel> groups =
        addGroups({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ASSERT_EQ(groups.size(), 3);
    for (const ReplyGroupModel &group : groups) {
        EXPECT_EQ(group.sort, group.ID);
    }
    EXPECT_LT(groups[0].ID, groups[1].ID);
    EXPECT_LT(groups[1].ID, groups[2].ID);

    // Moving "c" to the front rotates the sort values of the range.
    const qint64 first = groups[0].sort;
    groups[0].sort = groups[1].sort;
    groups[1].sort = groups[2].sort;
    groups[2].sort = first;
    EXPECT_TRUE(store.editReplyGroups(groups));
    EXPECT_EQ(groupNames(), (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(GroupStore, EditingAMissingGroupFails) {
    ReplyGroupModel group = addGroups({QStringLiteral("a")}).value(0);
    group.ID += 1;
    group.name = QStringLiteral("b");
    EXPECT_FALSE(store.editReplyGroup(group));
    EXPECT_EQ(groupNames(), QStringList{QStringLiteral("a")});
}

TEST_F(GroupStore, AReorderIsSavedWholeOrNotAtAll) {
    QList<ReplyGroupModel> groups =
        addGroups({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const QList<ReplyGroupModel> before = groups;
    std::swap(groups[0].sort, groups[2].sort);
    groups[1].ID = 99; // gone meanwhile: the whole range stays as it was
    EXPECT_FALSE(store.editReplyGroups(groups));
    EXPECT_EQ(store.getReplyGroups(), before);
}

TEST_F(GroupStore, TransactionsKeepAllOrNothingAndNest) {
    addGroups({QStringLiteral("a")});
    EXPECT_FALSE(store.transaction([&] {
        EXPECT_TRUE(store.addReplyGroupWithName(QStringLiteral("b")));
        return false;
    }));
    EXPECT_EQ(groupNames(), QStringList{QStringLiteral("a")});

    EXPECT_TRUE(store.transaction([&] {
        EXPECT_TRUE(store.addReplyGroupWithName(QStringLiteral("b")));
        EXPECT_FALSE(store.transaction([&] {
            EXPECT_TRUE(store.addReplyGroupWithName(QStringLiteral("x")));
            return false;
        }));
        EXPECT_TRUE(store.addReplyGroupWithName(QStringLiteral("c")));
        return true;
    }));
    EXPECT_EQ(groupNames(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(GroupStore, ClosingIsUndoneByTheNextCall) {
    addGroups({QStringLiteral("a")});
    store.closeReplyDB();
    EXPECT_EQ(groupNames(), QStringList{QStringLiteral("a")});
    store.closeReplyDB();
    EXPECT_TRUE(store.addReplyGroupWithName(QStringLiteral("b")));
    store.openReplyDB();
    store.openReplyDB();
    EXPECT_EQ(groupNames(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(GroupStore, ReplacingTheFileOpensTheNewOne) {
    addGroups({QStringLiteral("old")});
    const QString other = m_dir.filePath(QStringLiteral("other.sqlite"));
    {
        KXCacheTools second(other);
        second.addReplyGroupWithName(QStringLiteral("restored"));
    }
    EXPECT_TRUE(store.replaceReplyDB([&] { return QFile::remove(file()) && QFile::copy(other, file()); }));
    EXPECT_EQ(groupNames(), QStringList{QStringLiteral("restored")});

    // A file without tables gets them on open.
    EXPECT_FALSE(store.replaceReplyDB([&] {
        QFile::remove(file());
        return false;
    }));
    EXPECT_TRUE(store.addReplyGroupWithName(QStringLiteral("new")));
    EXPECT_EQ(groupNames(), QStringList{QStringLiteral("new")});
}

TEST(GroupStoreFailures, AFileThatCannotBeOpenedFailsEveryCallUntilItCan) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("missing"));
    KXCacheTools store(folder + QStringLiteral("/reply.sqlite"));
    EXPECT_FALSE(store.addReplyGroupWithName(QStringLiteral("a")));
    EXPECT_TRUE(store.getReplyGroups().isEmpty());
    EXPECT_FALSE(store.transaction([] { return true; }));

    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(store.addReplyGroupWithName(QStringLiteral("a")));
    EXPECT_EQ(store.getReplyGroups().size(), 1);
}

TEST(GroupStoreFailures, AFileThatIsNoDatabaseGivesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reply.sqlite"));
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    KXCacheTools store(path);
    EXPECT_FALSE(store.addReplyGroupWithName(QStringLiteral("a")));
    EXPECT_TRUE(store.getReplyGroups().isEmpty());
}

TEST_F(GroupStore, CallsFromManyThreadsRunOneAtATime) {
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i) {
                EXPECT_TRUE(store.addReplyGroupWithName(QStringLiteral("%1-%2").arg(t).arg(i)));
                EXPECT_FALSE(store.getReplyGroups().isEmpty());
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    const QList<ReplyGroupModel> groups = store.getReplyGroups();
    QSet<QString> names;
    for (const ReplyGroupModel &group : groups) {
        EXPECT_EQ(group.sort, group.ID);
        names.insert(group.name);
    }
    EXPECT_EQ(names.size(), kThreads * kEach);
}

// The group editor saves a reorder group by group; a crash half-way must not leave two groups on one place.
TEST_F(GroupStore, AKilledReorderLeavesTheOldOrderOrTheNew) {
    const QStringList before = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                QStringLiteral("d")};
    const QStringList after = {QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("b"),
                               QStringLiteral("a")};
    struct Case {
        const char *what;
        bool oneTransaction;
        bool killAfterCommit;
        QStringList expected;
    };
    const Case cases[] = {
        {"killed half-way through one transaction", true, false, before},
        {"killed once it committed", true, true, after},
        // Saved one by one, the same kill leaves a mix: the kill does land half-way.
        {"killed half-way through single saves",
         false,
         false,
         {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("d")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        store.replaceReplyDB([&] { return QFile::remove(file()); });
        QList<ReplyGroupModel> groups = addGroups(before);
        ASSERT_EQ(groups.size(), 4);
        for (int i = 0; i < 4; ++i) {
            groups[i].sort = 4 - i;
        }
        EXPECT_TRUE(killWhenReached([&](const std::function<void()> &reached) {
            KXCacheTools child(file());
            const auto save = [&] {
                for (int i = 0; i < 4; ++i) {
                    child.editReplyGroup(groups[i]);
                    if (i == 1 && !c.killAfterCommit) {
                        reached();
                    }
                }
                return true;
            };
            if (c.oneTransaction) {
                child.transaction(save);
            } else {
                save();
            }
            reached();
        }));
        EXPECT_EQ(groupNames(), c.expected);
        EXPECT_EQ(KXCacheTools(file()).getReplyGroups().size(), 4);
    }
}

// Files written before texts were kept verbatim hold names as TEXT, or as numbers where SQLite converted
// them.
TEST_F(GroupStore, NamesOfOlderFilesStillRead) {
    store.closeReplyDB();
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file().toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "insert into t_group (name, sort) values ('Common', 1), ('007', 2), ('1.50', 3), "
                           "(NULL, 4)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(groupNames(),
              (QStringList{QStringLiteral("Common"), QStringLiteral("7"), QStringLiteral("1.5"), QString()}));
}

} // namespace
} // namespace velmora::test
