#include "StoreFixture.h"
#include "platform/archive/ArchiveObject.h"
#include "platform/archive/KeyedArchiver.h"
#include "support/KilledChild.h"

#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>

namespace velmora::test {
namespace {

AttributedText plain(const QString &text) {
    return AttributedText(text);
}

AttributedText richText() {
    AttributedText text;
    text.append(QStringLiteral("你好 "));
    TextStyle bold;
    bold.bold = true;
    bold.fontSize = 15;
    bold.foreground = QColor(107, 181, 176);
    text.append(QStringLiteral("粗体 😀"), bold);
    text.appendPicture(QByteArray("\x89PNG\r\n\x1a\n\x00\xFF", 10), QStringLiteral("图片.png"));
    text.append(QStringLiteral(" end"));
    return text;
}

class ReplyStore : public StoreFixture {
protected:
    void SetUp() override {
        const QList<ReplyGroupModel> groups = addGroups({QStringLiteral("one"), QStringLiteral("two")});
        ASSERT_EQ(groups.size(), 2);
        one = groups[0];
        two = groups[1];
    }

    void addText(const QString &title, const QString &text, const ReplyGroupModel &group) {
        EXPECT_TRUE(store.addReplyWithTitle(title, plain(text), {}, group)) << text.toStdString();
    }

    /// The titles of a list, in order.
    static QStringList titles(const QList<ReplyModel> &replies) {
        QStringList result;
        for (const ReplyModel &reply : replies) {
            result.append(reply.title.value_or(QStringLiteral("(none)")));
        }
        return result;
    }

    [[nodiscard]] QStringList search(const QString &text, const ReplyGroupModel &group = kEveryGroup) const {
        return titles(store.getReplysWithGroup(group, 1, text));
    }

    // The search pseudo-group: a negative ID stands for every group.
    inline static const ReplyGroupModel kEveryGroup{-1, QStringLiteral("Search"), 0};
    ReplyGroupModel one;
    ReplyGroupModel two;
};

TEST_F(ReplyStore, ARichReplyComesBackWhole) {
    const QList<QUrl> files = {QUrl::fromLocalFile(QStringLiteral("/tmp/报告 1.pdf")),
                               QUrl::fromLocalFile(QStringLiteral("/home/u/a#b.txt"))};
    EXPECT_TRUE(store.addReplyWithTitle(QString(), richText(), files, two));
    EXPECT_TRUE(store.addReplyWithTitle(QStringLiteral(""), AttributedText(), files, two));

    const QList<ReplyModel> replies = store.getAllReplysWithGroup(two);
    ASSERT_EQ(replies.size(), 2);
    const ReplyModel &reply = replies[0];
    EXPECT_GT(reply.ID, 0);
    EXPECT_EQ(reply.groupId, two.ID);
    EXPECT_FALSE(reply.title.has_value());
    EXPECT_EQ(reply.content, richText());
    EXPECT_EQ(reply.files, files);
    EXPECT_TRUE(reply.canPaste());

    // An empty text with files is a reply; its title is empty, not absent.
    EXPECT_EQ(replies[1].title, QString());
    EXPECT_TRUE(replies[1].content.isEmpty());
    EXPECT_TRUE(replies[1].canPaste());
    // A list has the picture in its place and with its name; its bytes are read when asked for.
    const QList<ReplyModel> listed = store.getReplysWithGroup(two, 1, QString());
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].picturesIn, reply.ID);
    ASSERT_EQ(listed[0].content.pictures().size(), 1);
    EXPECT_EQ(listed[0].content.pictures()[0].fileName, QStringLiteral("图片.png"));
    EXPECT_TRUE(listed[0].content.pictures()[0].bytes.isEmpty());
    EXPECT_EQ(store.withPictures(listed[0]), reply);
    EXPECT_EQ(listed[1], replies[1]);
    EXPECT_EQ(store.withPictures(listed[1]), replies[1]);
    EXPECT_TRUE(store.getAllReplysWithGroup(one).isEmpty());
}

TEST_F(ReplyStore, ATextThatCouldNotBeReadBackIsRefused) {
    AttributedText broken(QStringLiteral("abc"));
    broken.setRuns({TextRun{2, 5, TextStyle{.bold = true}}});
    EXPECT_FALSE(store.addReplyWithTitle(QStringLiteral("t"), broken, {}, one));
    EXPECT_TRUE(store.getAllReplysWithGroup(one).isEmpty());
}

// Title and text columns are declared "string", whose numeric affinity made "0012" the number 12.
TEST_F(ReplyStore, TitlesAndTextsAreFoundAsTyped) {
    addText(QStringLiteral("0012"), QStringLiteral("x"), one);
    addText(QStringLiteral("a"), QStringLiteral("007"), two);
    addText(QStringLiteral("b"), QStringLiteral(" 12 "), one);
    addText(QStringLiteral("c"), QStringLiteral("1e3 and 50%"), one);
    addText(QStringLiteral("axb"), QStringLiteral("ABC 中文"), one);
    struct Case {
        QString search;
        QStringList found;
    };
    const Case cases[] = {
        {QStringLiteral("001"), {QStringLiteral("0012")}},
        {QStringLiteral("007"), {QStringLiteral("a")}},
        {QStringLiteral(" 12 "), {QStringLiteral("b")}},
        {QStringLiteral("1e3"), {QStringLiteral("c")}},
        {QStringLiteral("abc"), {QStringLiteral("axb")}},
        {QStringLiteral("中文"), {QStringLiteral("axb")}},
        // % and _ are wildcards of the pattern.
        {QStringLiteral("a_b"), {QStringLiteral("axb")}},
        {QStringLiteral("50%"), {QStringLiteral("c")}},
        {QStringLiteral("1%3"), {QStringLiteral("c")}},
        {QStringLiteral("nothing"), {}},
        {QString(),
         {QStringLiteral("0012"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
          QStringLiteral("axb")}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(search(c.search), c.found) << c.search.toStdString();
    }
    EXPECT_EQ(search(QStringLiteral("00"), one), (QStringList{QStringLiteral("0012")}));
    EXPECT_EQ(search(QStringLiteral("00"), two), (QStringList{QStringLiteral("a")}));
}

TEST_F(ReplyStore, PagesHoldAHundredMatchingRows) {
    ASSERT_TRUE(store.transaction([&] {
        for (int i = 0; i < 250; ++i) {
            addText(QString::number(i), i % 2 == 0 ? QStringLiteral("even") : QStringLiteral("odd"),
                    i < 230 ? one : two);
        }
        return true;
    }));
    const auto page = [&](const ReplyGroupModel &group, qint64 number, const QString &text = QString()) {
        return titles(store.getReplysWithGroup(group, number, text));
    };
    const QStringList first = page(kEveryGroup, 1);
    ASSERT_EQ(first.size(), 100);
    EXPECT_EQ(first.front(), QStringLiteral("0"));
    EXPECT_EQ(page(kEveryGroup, 0), first);
    EXPECT_EQ(page(kEveryGroup, -7), first);
    EXPECT_EQ(page(kEveryGroup, 2).value(0), QStringLiteral("100"));
    EXPECT_EQ(page(kEveryGroup, 3).size(), 50);
    EXPECT_TRUE(page(kEveryGroup, 4).isEmpty());
    EXPECT_TRUE(page(kEveryGroup, std::numeric_limits<qint64>::max()).isEmpty());

    EXPECT_EQ(page(one, 3).size(), 30);
    EXPECT_EQ(page(two, 1).size(), 20);
    // The 101st odd reply is the 201st reply.
    EXPECT_EQ(page(kEveryGroup, 2, QStringLiteral("odd")).value(0), QStringLiteral("201"));
    EXPECT_EQ(page(kEveryGroup, 2, QStringLiteral("odd")).size(), 25);
    EXPECT_EQ(store.getAllReplysWithGroup(one).size(), 230);
}

TEST_F(ReplyStore, EditingRewritesTheRowAndFailsWithoutOne) {
    addText(QStringLiteral("a"), QStringLiteral("old"), one);
    ReplyModel reply = store.getAllReplysWithGroup(one).value(0);
    reply.title = std::nullopt;
    reply.content = richText();
    reply.groupId = two.ID;
    EXPECT_TRUE(store.editReply(reply));
    EXPECT_EQ(store.getAllReplysWithGroup(two), QList<ReplyModel>{reply});
    EXPECT_TRUE(store.getAllReplysWithGroup(one).isEmpty());
    EXPECT_EQ(search(QStringLiteral("粗体")).size(), 1);
    EXPECT_TRUE(search(QStringLiteral("old")).isEmpty());

    ReplyModel missing = reply;
    missing.ID += 1;
    EXPECT_FALSE(store.editReply(missing));
    EXPECT_EQ(store.getAllReplysWithGroup(two), QList<ReplyModel>{reply});

    EXPECT_TRUE(store.deleteReply(reply));
    EXPECT_TRUE(store.getAllReplysWithGroup(two).isEmpty());
}

TEST_F(ReplyStore, TheRowIdWinsOverTheArchivedId) {
    ReplyModel stray;
    stray.ID = 999;
    stray.groupId = one.ID;
    stray.title = QStringLiteral("stray");
    insertRawRow(one.ID, QStringLiteral("stray"), QString(), stray.archived());
    const QList<ReplyModel> replies = store.getAllReplysWithGroup(one);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].ID, 1);
}

// Lists move a reply by rotating the IDs of the rows between the two places and saving the range.
TEST_F(ReplyStore, AReorderIsSavedWholeOrNotAtAll) {
    for (const char *title : {"a", "b", "c", "d"}) {
        addText(QLatin1String(title), QStringLiteral("text"), one);
    }
    QList<ReplyModel> replies = store.getAllReplysWithGroup(one);
    ASSERT_EQ(replies.size(), 4);
    // Drag "d" above "a": row t takes the ID of row t + 1 ..., the dragged one the old ID of row t.
    const qint64 firstId = replies[0].ID;
    for (int row = 0; row < 3; ++row) {
        replies[row].ID = replies[row + 1].ID;
    }
    replies[3].ID = firstId;

    QList<ReplyModel> broken = replies;
    broken[2].ID = 999;
    EXPECT_FALSE(store.editReplys(broken));
    EXPECT_EQ(titles(store.getAllReplysWithGroup(one)), (QStringList{"a", "b", "c", "d"}));

    EXPECT_TRUE(store.editReplys(replies));
    EXPECT_EQ(titles(store.getAllReplysWithGroup(one)), (QStringList{"d", "a", "b", "c"}));
}

TEST_F(ReplyStore, AKilledReorderLeavesTheOldOrderOrTheNew) {
    for (int i = 0; i < 40; ++i) {
        addText(QString::number(i), QStringLiteral("text"), one);
    }
    const QStringList before = titles(store.getAllReplysWithGroup(one));
    QList<ReplyModel> replies = store.getAllReplysWithGroup(one);
    // Move the last reply to the top.
    const qint64 firstId = replies.first().ID;
    for (qsizetype row = 0; row + 1 < replies.size(); ++row) {
        replies[row].ID = replies[row + 1].ID;
    }
    replies.last().ID = firstId;
    QStringList after = before;
    after.move(after.size() - 1, 0);

    for (const bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "killed after the commit" : "killed half-way");
        EXPECT_TRUE(killWhenReached([&](const std::function<void()> &reached) {
            KXCacheTools child(file());
            child.transaction([&] {
                for (qsizetype row = 0; row < replies.size(); ++row) {
                    child.editReply(replies[row]);
                    if (row == replies.size() / 2 && !committed) {
                        reached();
                    }
                }
                return true;
            });
            reached();
        }));
        EXPECT_EQ(titles(store.getAllReplysWithGroup(one)), committed ? after : before);
    }
}

TEST_F(ReplyStore, DeletingAGroupTakesItsRepliesAlong) {
    addText(QStringLiteral("a"), QStringLiteral("x"), one);
    addText(QStringLiteral("b"), QStringLiteral("x"), two);
    addText(QStringLiteral("c"), QStringLiteral("x"), one);
    EXPECT_TRUE(store.deleteReplyGroup(one));
    EXPECT_EQ(groupNames(), QStringList{QStringLiteral("two")});
    EXPECT_TRUE(store.getAllReplysWithGroup(one).isEmpty());
    EXPECT_EQ(search(QString()), QStringList{QStringLiteral("b")});
}

TEST_F(ReplyStore, DamagedRowsAreSkippedAndTheirNeighboursListed) {
    ArchiveObject stranger(QStringLiteral("ConfigModel"));
    stranger.encodeInteger(QStringLiteral("ID"), 1);
    ArchiveObject wrongType(QStringLiteral("ReplyModel"));
    wrongType.encodeObject(QStringLiteral("title"), ArchiveValue::number(5));
    const QByteArray good =
        *ReplyModel{0, one.ID, QStringLiteral("x"), plain(QStringLiteral("x")), {}}.archived();
    QByteArray random(512, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    const std::optional<QByteArray> damaged[] = {
        std::nullopt,                      // no data
        QByteArray(),                      // empty
        random,                            // noise
        good.left(good.size() / 2),        // cut short
        KeyedArchiver::archive(stranger),  // another class
        KeyedArchiver::archive(wrongType), // a field of the wrong type
    };
    addText(QStringLiteral("first"), QStringLiteral("match"), one);
    for (const std::optional<QByteArray> &data : damaged) {
        insertRawRow(one.ID, QStringLiteral("match"), QStringLiteral("match"), data);
    }
    addText(QStringLiteral("last"), QStringLiteral("match"), one);
    const QStringList neighbours = {QStringLiteral("first"), QStringLiteral("last")};
    EXPECT_EQ(titles(store.getAllReplysWithGroup(one)), neighbours);
    EXPECT_EQ(titles(store.getReplysWithGroup(one, 1, QString())), neighbours);
    EXPECT_EQ(search(QStringLiteral("match")), neighbours);
}

// Rows written before texts were kept verbatim hold number-like titles and texts as numbers; the archive
// still has them as typed, and opening the file puts them right.
TEST_F(ReplyStore, OlderRowsWithConvertedTextsAreFoundAgain) {
    const ReplyModel old{0, one.ID, QStringLiteral("0012"), plain(QStringLiteral("007")), {}};
    insertRawRow(one.ID, *old.title, old.content.plainText(), old.archived());
    const ReplyModel plainOld{0, one.ID, QStringLiteral("hello"), plain(QStringLiteral("world")), {}};
    insertRawRow(one.ID, *plainOld.title, plainOld.content.plainText(), plainOld.archived());
    EXPECT_TRUE(search(QStringLiteral("001")).isEmpty()); // stored as 12 and 7
    EXPECT_EQ(search(QStringLiteral("wor")), QStringList{QStringLiteral("hello")});

    store.openReplyDB();
    EXPECT_EQ(search(QStringLiteral("001")), QStringList{QStringLiteral("0012")});
    EXPECT_EQ(search(QStringLiteral("007")), QStringList{QStringLiteral("0012")});
    EXPECT_EQ(search(QStringLiteral("wor")), QStringList{QStringLiteral("hello")});
}

/// Bytes this process has read through system calls so far, the page cache included: what SQLite asked of
/// the file.
qint64 bytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) {
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return -1;
}

AttributedText withPicture(int n, const QByteArray &bytes) {
    AttributedText text;
    text.append(QStringLiteral("Picture %1: ").arg(n));
    text.appendPicture(bytes, QStringLiteral("photo.jpg"));
    text.append(QStringLiteral(" end"));
    return text;
}

QByteArray noise(int size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

/// The first column of the first row of a query, read on a connection of its own; -1 without one.
qint64 scalar(const QString &file, const char *sql) {
    sqlite3 *db = nullptr;
    sqlite3_stmt *select = nullptr;
    qint64 value = -1;
    if (sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &select, nullptr) == SQLITE_OK &&
        sqlite3_step(select) == SQLITE_ROW) {
        value = sqlite3_column_int64(select, 0);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

// A list page of replies that hold 1 MB pictures reads a few kilobytes, not the pictures, from the file;
// pasting, reordering and editing still get every byte.
TEST_F(ReplyStore, AListPageReadsNoPictureBytes) {
    constexpr int kReplies = 24;
    constexpr int kPicture = 1 << 20;
    QList<QByteArray> pictures;
    ASSERT_TRUE(store.transaction([&] {
        for (int n = 0; n < kReplies; ++n) {
            pictures.append(noise(kPicture, quint32(n + 1)));
            EXPECT_TRUE(store.addReplyWithTitle(QStringLiteral("r%1").arg(n), withPicture(n, pictures.last()),
                                                {}, one));
        }
        return true;
    }));
    KXCacheTools fresh(file()); // nothing of the file in its cache
    struct Case {
        const char *name;
        ReplyGroupModel group;
        QString search;
    };
    for (const Case &c : {Case{"group", one, {}}, Case{"every group", kEveryGroup, {}},
                          Case{"search", kEveryGroup, QStringLiteral("Picture")}}) {
        SCOPED_TRACE(c.name);
        const qint64 before = bytesRead();
        const QList<ReplyModel> page = fresh.getReplysWithGroup(c.group, 1, c.search);
        const qint64 read = bytesRead() - before;
        ASSERT_EQ(page.size(), kReplies);
        EXPECT_LT(read, kPicture / 4) << "a list page read " << read << " bytes";
        for (const ReplyModel &row : page) {
            ASSERT_EQ(row.content.pictures().size(), 1);
            EXPECT_TRUE(row.content.pictures()[0].bytes.isEmpty());
        }
    }

    QList<ReplyModel> page = fresh.getReplysWithGroup(one, 1, QString());
    EXPECT_EQ(fresh.withPictures(page[3]).content.pictures()[0].bytes, pictures[3]);
    EXPECT_FALSE(page[3].archived().has_value()) << "a listed reply would be stored without its picture";
    // Dragging the last row to the top rotates the ids of listed rows: every picture moves with its text.
    QList<ReplyModel> moved = page;
    const qint64 firstId = moved[0].ID;
    for (int row = 0; row + 1 < kReplies; ++row) {
        moved[row].ID = moved[row + 1].ID;
    }
    moved[kReplies - 1].ID = firstId;
    ASSERT_TRUE(fresh.editReplys(moved));
    const QList<ReplyModel> whole = fresh.getAllReplysWithGroup(one);
    ASSERT_EQ(whole.size(), kReplies);
    for (int n = 0; n < kReplies; ++n) {
        const int was = (n + kReplies - 1) % kReplies;
        EXPECT_EQ(whole[n].title, QStringLiteral("r%1").arg(was));
        EXPECT_EQ(whole[n].content.pictures()[0].bytes, pictures[was]) << n;
    }
    // A listed reply whose row has been rewritten since is refused rather than stored without its picture.
    ReplyModel stale = page[0];
    stale.title = QStringLiteral("edited");
    EXPECT_FALSE(fresh.editReply(stale));
    ReplyModel current = fresh.getReplysWithGroup(one, 1, QString())[0];
    current.title = QStringLiteral("edited");
    EXPECT_TRUE(fresh.editReply(current));
    EXPECT_EQ(fresh.getReply(current.ID)->content.pictures()[0].bytes, pictures[kReplies - 1]);
}

// A row that an older version wrote or rewrote is listed from its whole archive until the file is opened
// again, which gives it its light form.
TEST_F(ReplyStore, RowsWrittenWithoutTheirListFormAreListedWholeAndMendedOnOpen) {
    const QByteArray bytes = noise(4096, 9);
    ASSERT_TRUE(store.addReplyWithTitle(QStringLiteral("new"), withPicture(1, bytes), {}, one));
    const ReplyModel old{0, one.ID, QStringLiteral("old"), withPicture(2, bytes), {}};
    insertRawRow(one.ID, *old.title, old.content.plainText(), old.archived());
    // The first row rewritten behind the store's back, as an older version edits.
    ReplyModel rewritten = store.getAllReplysWithGroup(one)[0];
    rewritten.content = withPicture(3, bytes);
    const QByteArray archive = *rewritten.archived();
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *update = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "update t_reply set data = ? where id = ?", -1, &update, nullptr),
              SQLITE_OK);
    sqlite3_bind_blob(update, 1, archive.constData(), int(archive.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(update, 2, rewritten.ID);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    sqlite3_finalize(update);
    sqlite3_close(db);

    QList<ReplyModel> page = store.getReplysWithGroup(one, 1, QString());
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page[0].content.plainText(), rewritten.content.plainText());
    for (const ReplyModel &row : page) {
        EXPECT_FALSE(row.picturesIn.has_value()); // read whole
        EXPECT_EQ(row.content.pictures()[0].bytes, bytes);
    }
    store.openReplyDB();
    page = store.getReplysWithGroup(one, 1, QString());
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page[0].content.plainText(), rewritten.content.plainText());
    for (const ReplyModel &row : page) {
        EXPECT_EQ(row.picturesIn, row.ID);
        EXPECT_EQ(store.withPictures(row).content.pictures()[0].bytes, bytes);
    }
    // Deleting a reply, or its group, takes its list form along.
    EXPECT_TRUE(store.deleteReply(page[0]));
    EXPECT_EQ(scalar(file(), "select count(*) from t_reply_row"), 1);
    EXPECT_TRUE(store.deleteReplyGroup(one));
    EXPECT_EQ(scalar(file(), "select count(*) from t_reply_row"), 0);
}

} // namespace
} // namespace velmora::test
