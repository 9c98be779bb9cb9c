// File grants kept in a real defaults file, asked for in the real file dialog, checked against the files on
// disk, and read again by another process.
#include "kit/access/KXFileAccess.h"
#include "platform/defaults/DefaultsStore.h"
#include "support/ChildTest.h"
#include "support/FileChooser.h"
#include "support/MessageCapture.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdio>

namespace velmora {
namespace {

void makeFile(const QString &path, const QByteArray &body = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(body);
}

/// Puts a new file in the old one's place: written beside it first, so it cannot get the old inode back.
void replaceFile(const QString &path) {
    makeFile(path + QStringLiteral(".new"), "new");
    ASSERT_EQ(std::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                          QFile::encodeName(path).constData()),
              0);
}

class FileAccess : public ::testing::Test {
protected:
    void SetUp() override {
        root = test::freshFolder(QStringLiteral("access-") + QUuid::createUuid().toString(QUuid::Id128));
        folder = root + QStringLiteral("/granted");
        QDir().mkpath(folder);
        notes = folder + QStringLiteral("/notes.txt");
        makeFile(notes);
        QFile::link(folder, root + QStringLiteral("/link"));
        defaultsPath = root + QStringLiteral("/defaults.plist");
        defaults = std::make_shared<DefaultsStore>(defaultsPath);
        access = std::make_unique<KXFileAccess>(defaults);
    }

    /// Asks for access to the item, the user choosing `choice` (none: declining).
    std::optional<bool> ask(const QString &path, const std::optional<QString> &choice, bool persist = true) {
        test::FileChooser chooser([&](const QString &) { return choice; });
        std::optional<bool> answer;
        access->accessFileUrl(QUrl::fromLocalFile(path), persist, [&](bool success) { answer = success; });
        openedIn += chooser.openedIn();
        return answer;
    }

    QString root;
    QString folder;
    QString notes;
    QString defaultsPath;
    std::shared_ptr<DefaultsStore> defaults;
    std::unique_ptr<KXFileAccess> access;
    QStringList openedIn;
};

TEST_F(FileAccess, PathsAreTakenWhereTheyLead) {
    const QString other = root + QStringLiteral("/other");
    QDir().mkpath(other);
    const struct {
        QString given;
        QString normalised;
    } cases[] = {
        {notes, notes},
        {folder + QStringLiteral("/../granted/./notes.txt"), notes},
        {root + QStringLiteral("/link/notes.txt"), notes},
        {root + QStringLiteral("/link/not/yet/there.txt"), folder + QStringLiteral("/not/yet/there.txt")},
        {root + QStringLiteral("/link/../other"), other},
        {QStringLiteral("/nowhere-at-all/x"), QStringLiteral("/nowhere-at-all/x")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileAccessGrants::normalisedPath(c.given), c.normalised) << c.given.toStdString();
    }
    EXPECT_EQ(FileAccessGrants::keyFor(QStringLiteral("/home/a b/x")),
              QStringLiteral("bd_file:///home/a%20b/x"));
}

TEST_F(FileAccess, AFolderGrantCoversWhatIsInsideAndIsAskedForOnce) {
    EXPECT_FALSE(access->checkAccessWithFilePath(notes));
    ASSERT_EQ(ask(folder, folder), true);
    ASSERT_EQ(openedIn, QStringList{folder});
    EXPECT_TRUE(defaults->data(FileAccessGrants::keyFor(folder)).has_value());

    for (const QString &path : QStringList{notes, folder + QStringLiteral("/../granted/notes.txt"),
                                           root + QStringLiteral("/link/notes.txt")}) {
        EXPECT_TRUE(access->checkAccessWithFilePath(path)) << path.toStdString();
    }
    EXPECT_TRUE(access->fileAccess().isAccessing(folder));
    // A kept grant answers without the dialog.
    EXPECT_EQ(ask(notes, std::nullopt), true);
    EXPECT_EQ(openedIn.size(), 1);

    // Forgetting the file inside forgets nothing; forgetting the folder, through its link, does.
    access->cancelAccessFilePath(notes);
    EXPECT_TRUE(access->checkAccessWithFilePath(notes));
    access->cancelAccessFilePath(root + QStringLiteral("/link"));
    EXPECT_FALSE(access->checkAccessWithFilePath(notes));
}

TEST_F(FileAccess, AOnceGrantIsNotKeptAndADeclineOrAnotherChoiceGrantsNothing) {
    const QString other = root + QStringLiteral("/other.txt");
    makeFile(other);
    EXPECT_EQ(ask(other, other, false), true);
    EXPECT_EQ(openedIn, QStringList{root});
    EXPECT_FALSE(access->checkAccessWithFilePath(other));

    EXPECT_EQ(ask(other, std::nullopt), false);
    EXPECT_EQ(ask(other, notes), false);
    EXPECT_FALSE(access->checkAccessWithFilePath(other));
    EXPECT_TRUE(defaults->values().isEmpty());

    // A path that does not exist yet is asked for in its nearest folder, and its folder may be granted.
    const QString later = folder + QStringLiteral("/drafts/today.txt");
    EXPECT_EQ(ask(later, folder), true);
    EXPECT_EQ(openedIn.last(), folder);
    EXPECT_TRUE(access->checkAccessWithFilePath(later));
}

TEST_F(FileAccess, AReplacedFileEndsItsGrant) {
    ASSERT_EQ(ask(notes, notes), true);
    EXPECT_TRUE(access->checkAccessWithFilePath(notes));
    replaceFile(notes);
    test::MessageCapture log;
    EXPECT_FALSE(access->checkAccessWithFilePath(notes));
    EXPECT_TRUE(log.contains(QStringLiteral("授权已过期： ") + notes));
    EXPECT_FALSE(defaults->data(FileAccessGrants::keyFor(notes)).has_value());

    // A grant whose file has gone is not used either, and asking again shows the dialog.
    ASSERT_EQ(ask(notes, notes), true);
    QFile::remove(notes);
    EXPECT_FALSE(access->checkAccessWithFilePath(notes));
    EXPECT_TRUE(log.contains(QStringLiteral("该路径未授权")));
    makeFile(notes);
    EXPECT_EQ(ask(notes, std::nullopt), false);
    EXPECT_EQ(openedIn.size(), 3);
}

TEST_F(FileAccess, RefusedPathsAreLoggedAndCallNothing) {
    test::MessageCapture log;
    int called = 0;
    const auto handler = [&](bool) { ++called; };
    EXPECT_FALSE(access->checkAccessWithFilePath(QString()));
    EXPECT_FALSE(access->checkAccessWithFileUrl(std::nullopt));
    EXPECT_FALSE(access->checkAccessWithFileUrl(QUrl(QStringLiteral("https://example.org/x"))));
    access->accessFilePath(QString(), handler);
    access->accessFilePathOnce(QString(), handler);
    access->accessFileUrl(std::nullopt, handler);
    access->accessFileUrlOnce(QUrl(QStringLiteral("https://example.org/x")), handler);
    access->cancelAccessFilePath(QString());
    access->cancelAccessFileUrl(std::nullopt);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(log.lines().filter(QStringLiteral("传入的路径不正确")).size(), 9);
}

TEST_F(FileAccess, OpeningEveryKeptGrantPassesOverWhatIsNotOne) {
    const QString second = root + QStringLiteral("/second.txt");
    makeFile(second);
    ASSERT_EQ(ask(folder, folder), true);
    ASSERT_EQ(ask(second, second), true);
    replaceFile(second);
    defaults->setValue(QStringLiteral("bd_notes"), PlistValue(QByteArray("{}")));
    defaults->setValue(QStringLiteral("bd_file:///text"), PlistValue(QStringLiteral("not data")));
    defaults->setValue(QStringLiteral("bd_file:///garbage"), PlistValue(QByteArray("\x01\x02")));

    KXFileAccess fresh(defaults);
    fresh.loadAllAccessPath();
    EXPECT_TRUE(fresh.fileAccess().isAccessing(folder));
    EXPECT_FALSE(fresh.fileAccess().isAccessing(second));
    // A grant that no longer holds is left for its own check to forget.
    EXPECT_TRUE(defaults->data(FileAccessGrants::keyFor(second)).has_value());
}

// The other process: checks the item of VELMORA_ITEM against the grants in VELMORA_GRANTS.
TEST(FileAccessChild, DISABLED_Checks) {
    KXFileAccess access(std::make_shared<DefaultsStore>(qEnvironmentVariable("VELMORA_GRANTS")));
    test::tellParent(access.checkAccessWithFilePath(qEnvironmentVariable("VELMORA_ITEM")) ? "granted"
                                                                                          : "refused");
}

TEST_F(FileAccess, AGrantMadeInOneProcessHoldsInTheNext) {
    ASSERT_EQ(ask(notes, notes), true);
    const auto childSays = [&] {
        QProcess child;
        test::startChildTest(
            child, QStringLiteral("FileAccessChild.DISABLED_Checks"),
            {{QStringLiteral("VELMORA_GRANTS"), defaultsPath}, {QStringLiteral("VELMORA_ITEM"), notes}});
        QByteArray output;
        const bool granted = test::waitForChildLine(child, output, "granted");
        child.waitForFinished(30000);
        return granted                        ? QByteArray("granted")
               : output.contains("refused\n") ? QByteArray("refused")
                                              : output;
    };
    EXPECT_EQ(childSays(), QByteArray("granted"));
    replaceFile(notes);
    EXPECT_EQ(childSays(), QByteArray("refused"));
    // That process forgot the grant in the file.
    EXPECT_FALSE(DefaultsStore(defaultsPath).data(FileAccessGrants::keyFor(notes)).has_value());
}

} // namespace
} // namespace velmora
