#include "StoreFixture.h"

#include <sqlite3.h>

namespace velmora::test {

QStringList replyRows(KXCacheTools &store) {
    QStringList rows;
    for (const ReplyGroupModel &group : store.getReplyGroups()) {
        for (const ReplyModel &reply : store.getAllReplysWithGroup(group)) {
            QStringList files;
            for (const QUrl &file : reply.files) {
                files.append(file.toLocalFile());
            }
            rows.append(QStringList{group.name, reply.title.value_or(QString()), reply.content.plainText(),
                                    files.join(QLatin1Char('|'))}
                            .join(QStringLiteral(" ¦ ")));
        }
    }
    return rows;
}

void StoreFixture::insertRawRow(qint64 groupId, const QString &title, const QString &content,
                                const std::optional<QByteArray> &data) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "insert into t_reply (groupId, title, content, data) values (?, ?, ?, ?)",
                                 -1, &insert, nullptr),
              SQLITE_OK);
    const QByteArray titleBytes = title.toUtf8();
    const QByteArray contentBytes = content.toUtf8();
    sqlite3_bind_int64(insert, 1, groupId);
    sqlite3_bind_text(insert, 2, titleBytes.constData(), int(titleBytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, contentBytes.constData(), int(contentBytes.size()), SQLITE_TRANSIENT);
    if (data) {
        sqlite3_bind_blob(insert, 4, data->constData(), int(data->size()), SQLITE_TRANSIENT);
    }
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

} // namespace velmora::test
