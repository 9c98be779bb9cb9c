#pragma once

#include "reply/store/KXCacheTools.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Lets failing expectations show texts as text.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace velmora::test {

/// Every reply of the store as "group ¦ title ¦ text ¦ file|file…", groups and replies in listed order.
[[nodiscard]] QStringList replyRows(KXCacheTools &store);

/// A store of its own on a new file in a temporary folder, for each test.
class StoreFixture : public ::testing::Test {
protected:
    [[nodiscard]] QString file() const { return m_dir.filePath(QStringLiteral("reply.sqlite")); }

    /// The names of the groups in listed order.
    [[nodiscard]] QStringList groupNames() const {
        QStringList names;
        for (const ReplyGroupModel &group : store.getReplyGroups()) {
            names.append(group.name);
        }
        return names;
    }

    /// Adds the groups and answers them as stored.
    QList<ReplyGroupModel> addGroups(const QStringList &names) {
        for (const QString &name : names) {
            EXPECT_TRUE(store.addReplyGroupWithName(name)) << name.toStdString();
        }
        return store.getReplyGroups();
    }

    /// Writes a row the way an older version or a damaged file left it: texts bound as TEXT (so that the
    /// columns' affinity applies) and the data column as given, a BLOB or NULL.
    void insertRawRow(qint64 groupId, const QString &title, const QString &content,
                      const std::optional<QByteArray> &data);

    QTemporaryDir m_dir;
    KXCacheTools store{file()};
};

} // namespace velmora::test
