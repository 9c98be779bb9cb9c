#include "ExchangeFixture.h"

#include "platform/core/Folders.h"
#include "reply/exchange/ReplyDatabaseFile.h"
#include "settings/ConfigModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace velmora::test {

LibraryHome::LibraryHome() {
    const QString data = Folders::data() + QStringLiteral("/Data");
    Folders::ensurePrivate(data);
    m_store = std::make_unique<KXCacheTools>(data + QStringLiteral("/reply.sqlite"));
    m_defaults = DefaultsStore::forFile(Folders::config() + QStringLiteral("/defaults.plist"));
}

QString LibraryHome::folder(const QString &name) const {
    const QString path = m_home.path() + QStringLiteral("/home/") + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

void LibraryHome::fill(const QString &tag) {
    ASSERT_TRUE(m_store->addReplyGroupWithName(QStringLiteral("工作")));
    ASSERT_TRUE(m_store->addReplyGroupWithName(QStringLiteral("Alpha")));
    const QList<ReplyGroupModel> groups = m_store->getReplyGroups();
    ASSERT_EQ(groups.size(), 2);

    AttributedText styled;
    styled.append(QStringLiteral("你好 "));
    TextStyle bold;
    bold.bold = true;
    bold.fontSize = 15;
    bold.foreground = QColor(107, 181, 176);
    styled.append(QStringLiteral("粗体 😀\n第二行"), bold);
    styled.appendPicture(QByteArray("\x89PNG\r\n\x1a\n\x00\xFF", 10), QStringLiteral("图片.png"));
    const QList<QUrl> files = {QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt")),
                               QUrl::fromLocalFile(QStringLiteral("/tmp/文件.pdf"))};
    ASSERT_TRUE(m_store->addReplyWithTitle(QStringLiteral("styled ") + tag, styled, files, groups[1]));
    ASSERT_TRUE(m_store->addReplyWithTitle(QStringLiteral("007 ") + tag,
                                           AttributedText(QStringLiteral("=1+1")), {}, groups[0]));
    ASSERT_TRUE(m_store->addReplyWithTitle(QString(), AttributedText(QStringLiteral("no title ") + tag), {},
                                           groups[0]));
    ASSERT_TRUE(m_store->addReplyWithTitle(QStringLiteral("last ") + tag,
                                           AttributedText(QStringLiteral("0012")), {}, groups[1]));

    ConfigModel config = ConfigModel::defaultConfig();
    config.autoCloud = true;
    config.shortcutHotKey = HotkeyModel::hotkeyWithKeyCode(40, 0x40000 | 0x80000, QStringLiteral("k"));
    config.languageType = tag == QLatin1String("A") ? 3 : 5;
    m_defaults->setValue(ConfigModel::kDefaultsKey, PlistValue(config.archive()));
    ASSERT_TRUE(m_defaults->synchronize());
}

void LibraryHome::addBulk(qint64 bytes) {
    QList<ReplyGroupModel> groups = m_store->getReplyGroups();
    if (groups.isEmpty()) {
        ASSERT_TRUE(m_store->addReplyGroupWithName(QStringLiteral("bulk")));
        groups = m_store->getReplyGroups();
    }
    QByteArray picture(bytes, Qt::Uninitialized);
    for (qint64 i = 0; i < bytes; ++i) {
        picture[i] = char((i * 7919) ^ (i >> 8)); // packs poorly, like a real picture
    }
    AttributedText text;
    text.appendPicture(picture, QStringLiteral("big.png"));
    ASSERT_TRUE(m_store->addReplyWithTitle(QStringLiteral("bulk"), text, {}, groups.first()));
}

LibrarySnapshot snapshotOf(const QString &databasePath, const QString &defaultsPath) {
    LibrarySnapshot snapshot;
    {
        // A copy, so that looking changes nothing of what is looked at.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("look.sqlite"));
        QFile::copy(databasePath, copy);
        KXCacheTools store(copy);
        snapshot.groups = store.getReplyGroups();
        for (const ReplyGroupModel &group : snapshot.groups) {
            snapshot.replies.append(store.getAllReplysWithGroup(group));
        }
    }
    DefaultsStore defaults(defaultsPath);
    snapshot.config = defaults.data(ConfigModel::kDefaultsKey);
    return snapshot;
}

ExchangeCompletion OutcomeWaiter::completion() {
    return [outcome = m_outcome, count = m_count](const ExchangeOutcome &result) {
        *outcome = result;
        ++*count;
    };
}

ExchangeOutcome OutcomeWaiter::wait(int timeoutMs) {
    const bool came = QTest::qWaitFor([&] { return m_outcome->has_value(); }, timeoutMs);
    EXPECT_TRUE(came) << "no completion";
    return m_outcome->value_or(ExchangeOutcome());
}

bool isWholeDatabase(const QString &path) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("check.sqlite"));
    return QFile::copy(path, copy) && !ReplyDatabaseFile::problem(copy);
}

} // namespace velmora::test
