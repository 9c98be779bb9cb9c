#include "foundation/files/FileSystem.h"

#include "foundation/files/Trash.h"
#include "support/StdoutCapture.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <gtest/gtest.h>

namespace velmora::ext {
namespace {

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        root = QFileInfo(test::freshFolder(QStringLiteral("files"))).canonicalFilePath();
        QDir(Trash::homeTrash()).removeRecursively();
    }
    void TearDown() override {
        QFile::remove(Trash::homeTrash());
        QDir(Trash::homeTrash()).removeRecursively();
    }
    QString at(const char *name) const { return root + QLatin1Char('/') + QString::fromUtf8(name); }
    QUrl url(const char *name) const { return QUrl::fromLocalFile(at(name)); }
    QString root;
};

TEST_F(FileSystem, CreatesFoldersAndFilesOnlyWhereNothingStands) {
    QByteArray quiet;
    QByteArray failed;
    write(at("file"), "keep");
    {
        // Test failures are printed on standard output too: expectations come after the capture.
        test::StdoutCapture out;
        createDirectoryIfNeeded(url("a/b/c"));
        createDirectoryIfNeeded(url("file"));
        createFileIfNeeded(url("file"), QByteArray("new"));
        createFileIfNeeded(url("empty"));
        createFileIfNeeded(url("private"), QByteArray("p"),
                           FileAttributes{QFile::ReadOwner | QFile::WriteOwner, {}});
        // Only file URLs are acted on.
        createDirectoryIfNeeded(QUrl(QStringLiteral("https://example.org/") + root));
        createFileIfNeeded(QUrl(QStringLiteral("https://example.org/x")));
        quiet = out.text();
        createDirectoryIfNeeded(url("file/below"));
        failed = out.text();
    }
    EXPECT_TRUE(QFileInfo(at("a/b/c")).isDir());
    EXPECT_EQ(readAll(at("file")), QByteArray("keep"));
    EXPECT_EQ(readAll(at("empty")), QByteArray());
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(at("private")).permissions() & others, QFile::Permissions());
    EXPECT_EQ(readAll(at("private")), QByteArray("p"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/x")));
    EXPECT_TRUE(quiet.isEmpty()) << quiet.toStdString();
    EXPECT_TRUE(failed.startsWith("create dir 'file://")) << failed.toStdString();
}

TEST_F(FileSystem, RecreatesByDeletingOrByTheTrash) {
    write(at("dir/inner.txt"), "x");
    recreateDirectory(url("dir"), false);
    EXPECT_TRUE(QFileInfo(at("dir")).isDir());
    EXPECT_TRUE(QDir(at("dir")).isEmpty());

    write(at("old dir/inner.txt"), "x");
    recreateDirectory(url("old dir"), true);
    EXPECT_TRUE(QDir(at("old dir")).isEmpty());
    const QString trashed = Trash::homeTrash() + QStringLiteral("/files/old dir/inner.txt");
    EXPECT_EQ(readAll(trashed), QByteArray("x"));
    const QByteArray record = readAll(Trash::homeTrash() + QStringLiteral("/info/old dir.trashinfo"));
    EXPECT_TRUE(record.startsWith(
        QByteArray("[Trash Info]\nPath=" + QUrl::toPercentEncoding(at("old dir"), "/") + "\nDeletionDate=")))
        << record.toStdString();

    write(at("f.txt"), "first");
    recreateFile(url("f.txt"), QByteArray("second"), std::nullopt, true);
    write(at("f.txt"), "third");
    recreateFile(url("f.txt"), QByteArray("fourth"), std::nullopt, true);
    EXPECT_EQ(readAll(at("f.txt")), QByteArray("fourth"));
    // A second item of the same name gets a number of its own.
    EXPECT_EQ(readAll(Trash::homeTrash() + QStringLiteral("/files/f.txt")), QByteArray("first"));
    EXPECT_EQ(readAll(Trash::homeTrash() + QStringLiteral("/files/f 2.txt")), QByteArray("third"));

    recreateFile(url("f.txt"), std::nullopt, std::nullopt, false);
    EXPECT_EQ(readAll(at("f.txt")), QByteArray());
}

TEST_F(FileSystem, LeavesTheItemAloneWhenTheTrashFails) {
    // A plain file where the Trash folder belongs: the Trash cannot be made.
    QDir().mkpath(QFileInfo(Trash::homeTrash()).path());
    write(Trash::homeTrash(), "in the way");
    write(at("precious.txt"), "keep me");
    write(at("folder/precious.txt"), "keep me too");

    QByteArray lines;
    {
        test::StdoutCapture out;
        recreateFile(url("precious.txt"), QByteArray("overwritten"), std::nullopt, true);
        recreateDirectory(url("folder"), true);
        lines = out.text();
    }
    EXPECT_EQ(readAll(at("precious.txt")), QByteArray("keep me"));
    EXPECT_EQ(readAll(at("folder/precious.txt")), QByteArray("keep me too"));
    EXPECT_TRUE(lines.contains("trash file 'file://")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("trash dir 'file://")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("left in place")) << lines.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + QStringLiteral("/files/precious.txt")));
}

TEST_F(FileSystem, ProbesWhatStandsThere) {
    QDir().mkpath(at("plain"));
    QDir().mkpath(at("Tool.app/Contents"));
    write(at("photo.JPG"), "not really a picture");
    write(at("notes"), "no extension");
    write(at("page.html"), "<p>");
    const struct {
        const char *name;
        bool directory;
        std::optional<bool> package;
        bool plainDirectory;
    } cases[] = {
        {"plain", true, false, true},
        {"Tool.app", true, true, false},
        {"photo.JPG", false, false, false},
        {"missing", false, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsDirectory(at(c.name)), c.directory) << c.name;
        EXPECT_EQ(IsDirectory(url(c.name)), c.directory) << c.name;
        EXPECT_EQ(IsPackage(at(c.name)), c.package) << c.name;
        EXPECT_EQ(IsDirectoryNotPackage(url(c.name)), c.plainDirectory) << c.name;
    }

    const struct {
        const char *name;
        QStringList types;
        bool expected;
    } types[] = {
        {"photo.JPG", {QStringLiteral("image/jpeg")}, true},
        {"photo.JPG", {QStringLiteral("image/*")}, true},
        {"photo.JPG", {QStringLiteral("no/such-type"), QStringLiteral("image/png")}, false},
        {"photo.JPG", {QStringLiteral("no/such-type"), QStringLiteral("image/jpeg")}, true},
        {"page.html", {QStringLiteral("text/plain")}, true}, // HTML derives from plain text
        {"notes", {QStringLiteral("text/plain")}, false},
        {"plain", {QStringLiteral("inode/directory")}, false},
        {"missing.jpg", {QStringLiteral("image/jpeg")}, false},
    };
    for (const auto &c : types) {
        EXPECT_EQ(File(at(c.name), c.types), c.expected) << c.name << " " << c.types.join(',').toStdString();
    }
    const QMimeDatabase db;
    EXPECT_TRUE(File(url("photo.JPG"), db.mimeTypeForName(QStringLiteral("image/jpeg"))));
    EXPECT_FALSE(File(at("photo.JPG"), QList<QMimeType>{db.mimeTypeForName(QStringLiteral("text/plain"))}));
}

TEST_F(FileSystem, FindsNearestAndSharedFolders) {
    QDir().mkpath(at("a/b/c"));
    QDir().mkpath(at("a/b/d"));
    write(at("a/b/f.txt"), "f");
    EXPECT_EQ(nearestExistingDirectory(url("a/b/f.txt")), url("a/b"));
    EXPECT_EQ(nearestExistingDirectory(url("a/x/y/../z")), url("a"));
    EXPECT_EQ(nearestExistingDirectory(url("a/b/c")), url("a/b/c"));

    EXPECT_EQ(TopUrl(QList<QUrl>{url("a/b/c"), url("a/b/d")}), url("a/b"));
    EXPECT_EQ(TopUrl(QList<QUrl>{url("a/b/c"), url("a/b/f.txt")}), url("a/b"));
    EXPECT_EQ(TopUrl(QList<QUrl>{url("a/missing/deeper")}), url("a"));
    EXPECT_EQ(TopUrl(QList<QUrl>{}), QUrl::fromLocalFile(QStringLiteral("/")));
    EXPECT_EQ(TopUrl(QList<QUrl>{url("a"), QUrl::fromLocalFile(QStringLiteral("/proc"))}),
              QUrl::fromLocalFile(QStringLiteral("/")));
    EXPECT_EQ(TopUrl(QStringList{at("a/b/c"), at("a/b/d")}), at("a/b"));
    EXPECT_EQ(TopUrl(QStringList{QString(), at("a")}), QStringLiteral("/"));
    EXPECT_EQ(TopUrl(QStringList{QStringLiteral(".")}), QStringLiteral("/"));

    EXPECT_EQ(ParentUrl(QList<QUrl>{url("a/b/c"), url("a/b/d")}), url("a/b"));
    EXPECT_EQ(ParentUrl(QList<QUrl>{url("a/b/c")}), url("a/b"));
    EXPECT_EQ(ParentUrl(QStringList{at("a/b/c"), at("a/b/d/")}), url("a/b"));
}

TEST(FolderIcon, ComesFromTheDesktop) {
    EXPECT_FALSE(folderIcon().isNull());
}

} // namespace
} // namespace velmora::ext
