#include "foundation/text/StringPath.h"

#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velmora::ext {
namespace {

TEST(StringPath, WorksOnThePathText) {
    const struct {
        const char *operation;
        QString result;
        QString expected;
    } cases[] = {
        {"extension", pathExtension(QStringLiteral("/tmp/scratch.tiff")), QStringLiteral("tiff")},
        {"extension of a hidden name with one", pathExtension(QStringLiteral(".scratch.tiff")),
         QStringLiteral("tiff")},
        {"no extension", pathExtension(QStringLiteral("/tmp/scratch")), QString()},
        {"hidden name", pathExtension(QStringLiteral(".bashrc")), QString()},
        {"folder with slash", pathExtension(QStringLiteral("/x.d/")), QStringLiteral("d")},
        {"double dot", pathExtension(QStringLiteral("/tmp/scratch..tiff")), QStringLiteral("tiff")},
        {"last component", lastPathComponent(QStringLiteral("/tmp/scratch.tiff")),
         QStringLiteral("scratch.tiff")},
        {"last of a folder", lastPathComponent(QStringLiteral("/tmp/")), QStringLiteral("tmp")},
        {"last with slashes", lastPathComponent(QStringLiteral("scratch///")), QStringLiteral("scratch")},
        {"last of root", lastPathComponent(QStringLiteral("/")), QStringLiteral("/")},
        {"last of nothing", lastPathComponent(QString()), QString()},
        {"without extension", deletingPathExtension(QStringLiteral("/tmp/scratch.tiff")),
         QStringLiteral("/tmp/scratch")},
        {"without extension, folder", deletingPathExtension(QStringLiteral("scratch.bundle/")),
         QStringLiteral("scratch")},
        {"without extension, double dot", deletingPathExtension(QStringLiteral("a..tiff")),
         QStringLiteral("a.")},
        {"without extension, hidden", deletingPathExtension(QStringLiteral(".tiff")),
         QStringLiteral(".tiff")},
        {"parent", deletingLastPathComponent(QStringLiteral("/tmp/scratch.tiff")), QStringLiteral("/tmp")},
        {"parent of a folder", deletingLastPathComponent(QStringLiteral("/tmp/lock/")),
         QStringLiteral("/tmp")},
        {"parent at the top", deletingLastPathComponent(QStringLiteral("/tmp")), QStringLiteral("/")},
        {"parent of root", deletingLastPathComponent(QStringLiteral("/")), QStringLiteral("/")},
        {"parent of a name", deletingLastPathComponent(QStringLiteral("scratch.tiff")), QString()},
        {"standard, tilde", standardizingPath(QStringLiteral("~/a/./b/../c")),
         QDir::homePath() + QStringLiteral("/a/c")},
        {"standard, above root", standardizingPath(QStringLiteral("/a/../../b")), QStringLiteral("/b")},
        {"standard, relative keeps ..", standardizingPath(QStringLiteral("a/./b/../c")),
         QStringLiteral("a/b/../c")},
        {"standard, slashes", standardizingPath(QStringLiteral("/a//b/")), QStringLiteral("/a/b")},
        {"append", appendingPathComponent(QStringLiteral("/tmp"), QStringLiteral("a")),
         QStringLiteral("/tmp/a")},
        {"append, slashes", appendingPathComponent(QStringLiteral("/tmp/"), QStringLiteral("/a")),
         QStringLiteral("/tmp/a")},
        {"append to nothing", appendingPathComponent(QString(), QStringLiteral("a")), QStringLiteral("a")},
        {"append to root", appendingPathComponent(QStringLiteral("/"), QStringLiteral("a")),
         QStringLiteral("/a")},
        {"quote plain", shellFilePath(QStringLiteral("abc")), QStringLiteral("'abc'")},
        {"quote a quote", shellFilePath(QStringLiteral("'")), QStringLiteral("''\\'''")},
        {"quote inside", shellFilePath(QStringLiteral("it's")), QStringLiteral("'it'\\''s'")},
        {"quote nothing", shellFilePath(QString()), QStringLiteral("''")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.operation;
    }
    EXPECT_EQ(pathComponents(QStringLiteral("/tmp/scratch")),
              (QStringList{QStringLiteral("/"), QStringLiteral("tmp"), QStringLiteral("scratch")}));
    EXPECT_EQ(pathComponents(QStringLiteral("tmp/scratch")),
              (QStringList{QStringLiteral("tmp"), QStringLiteral("scratch")}));
    EXPECT_EQ(pathComponents(QStringLiteral("//a//b/")),
              (QStringList{QStringLiteral("/"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(pathComponents(QString()).isEmpty());
    EXPECT_EQ(appendingPathExtension(QStringLiteral("/tmp/a"), QStringLiteral("txt")),
              QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(appendingPathExtension(QStringLiteral("a/"), QStringLiteral("txt")), QStringLiteral("a.txt"));
    EXPECT_EQ(appendingPathExtension(QStringLiteral("a"), QStringLiteral("b/c")), std::nullopt);
    EXPECT_EQ(appendingPathExtension(QString(), QStringLiteral("txt")), std::nullopt);
    EXPECT_EQ(appendingPathExtension(QStringLiteral("/"), QStringLiteral("txt")), std::nullopt);
}

TEST(StringPath, MakesUrls) {
    EXPECT_EQ(fileUrl(QStringLiteral("/a b/c")), QUrl(QStringLiteral("file:///a%20b/c")));
    EXPECT_EQ(fileUrl(QStringLiteral("rel")).toLocalFile(),
              QDir::current().absoluteFilePath(QStringLiteral("rel")));
    EXPECT_EQ(url(QStringLiteral("https://a.b/c?d=1")), QUrl(QStringLiteral("https://a.b/c?d=1")));
    EXPECT_EQ(url(QStringLiteral("has space")), std::nullopt);
    EXPECT_EQ(url(QString()), std::nullopt);
}

TEST(StringPath, ResolvesLinksOfTheExistingPart) {
    const QString root = QFileInfo(test::freshFolder(QStringLiteral("links"))).canonicalFilePath();
    QDir().mkpath(root + QStringLiteral("/target"));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/target"), root + QStringLiteral("/link")));
    EXPECT_EQ(resolvingSymlinksInPath(root + QStringLiteral("/link/./missing/../x")),
              root + QStringLiteral("/target/x"));
    EXPECT_EQ(resolvingSymlinksInPath(root + QStringLiteral("/link")), root + QStringLiteral("/target"));
}

class ParseFilePaths : public ::testing::Test {
protected:
    void SetUp() override {
        root = test::freshFolder(QStringLiteral("words"));
        for (const char *name : {"a.txt", "b.txt", ".hidden.txt", "with space.txt", "sub/c.txt"}) {
            const QString path = root + QLatin1Char('/') + QString::fromLatin1(name);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString p(const char *name) const { return root + QLatin1Char('/') + QString::fromLatin1(name); }
    QString root;
};

TEST_F(ParseFilePaths, SplitsQuotesAndGlobsInProcess) {
    const QString r = root;
    const struct {
        QString words;
        QStringList expected;
    } cases[] = {
        {r + QStringLiteral("/with\\ space.txt ") + r + QStringLiteral("/a.txt"),
         {p("with space.txt"), p("a.txt")}},
        {QLatin1Char('\'') + r + QStringLiteral("/with space.txt' \"") + r + QStringLiteral("/a.txt\""),
         {p("with space.txt"), p("a.txt")}},
        {r + QStringLiteral("/*.txt"), {p("a.txt"), p("b.txt"), p("with space.txt")}},
        {r + QStringLiteral("/.*.txt"), {p(".hidden.txt")}},
        {r + QStringLiteral("/[ab].txt"), {p("a.txt"), p("b.txt")}},
        {r + QStringLiteral("/[!a].txt"), {p("b.txt")}},
        {r + QStringLiteral("/?.txt"), {p("a.txt"), p("b.txt")}},
        {r + QStringLiteral("/*/c.txt"), {p("sub/c.txt")}},
        {QLatin1Char('\'') + r + QStringLiteral("/*.txt'"), {r + QStringLiteral("/*.txt")}},
        {r + QStringLiteral("/nomatch* ") + r + QStringLiteral("/a.txt"), {}},
        {QStringLiteral("~/x '~'/y"), {QDir::homePath() + QStringLiteral("/x"), QStringLiteral("~/y")}},
        {QStringLiteral("~no-such-user-here/x"), {}},
        {QStringLiteral("\"unclosed"), {}},
        {QStringLiteral("'' a\n\tb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("\"a\\\"b\" c\\\\d"), {QStringLiteral("a\"b"), QStringLiteral("c\\d")}},
        {QString(), {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(parseFilePaths(c.words), c.expected) << c.words.toStdString();
    }
}

TEST_F(ParseFilePaths, RunsNothingInTheText) {
    const QString made = p("made");
    const QStringList substitution = parseFilePaths(QStringLiteral("$(touch ") + made + QStringLiteral(")"));
    EXPECT_EQ(substitution, (QStringList{QStringLiteral("$(touch"), made + QStringLiteral(")")}));
    const QStringList separator = parseFilePaths(QStringLiteral("a.txt; touch ") + made);
    EXPECT_EQ(separator, (QStringList{QStringLiteral("a.txt;"), QStringLiteral("touch"), made}));
    const QStringList backticks =
        parseFilePaths(QStringLiteral("`touch ") + made + QStringLiteral("` $HOME"));
    EXPECT_EQ(backticks,
              (QStringList{QStringLiteral("`touch"), made + QStringLiteral("`"), QStringLiteral("$HOME")}));
    EXPECT_FALSE(QFileInfo::exists(made));
}

TEST_F(ParseFilePaths, MatchesRelativePatternsFromTheCurrentFolder) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    const QStringList found = parseFilePaths(QStringLiteral("?.txt sub/*"));
    QDir::setCurrent(before);
    EXPECT_EQ(found,
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("sub/c.txt")}));
}

} // namespace
} // namespace velmora::ext
