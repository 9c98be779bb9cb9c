#include "reply/insertion/ReplyInsertion.h"

#include "platform/archive/PropertyList.h"
#include "platform/core/Folders.h"
#include "reply/insertion/AttributeRuns.h"
#include "reply/insertion/KXTools.h"
#include "reply/insertion/PictureFiles.h"
#include "reply/insertion/ReplyPasteboard.h"
#include "support/Pictures.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velmora {
namespace {

QByteArray png(QColor color) {
    return test::pngBytes(color, QSize(4, 4));
}

/// "ab", a picture, "cd": the text of the chat applications' cases.
AttributedText textWithPicture(const QByteArray &picture,
                               const QString &fileName = QStringLiteral("photo.png")) {
    AttributedText text;
    text.append(QStringLiteral("ab"));
    text.appendPicture(picture, fileName);
    text.append(QStringLiteral("cd"));
    return text;
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(AttributeRuns, PicturesStandAloneAndStylesSplitTheText) {
    TextStyle bold;
    bold.bold = true;
    AttributedText text;
    text.append(QStringLiteral("ab"));
    text.append(QStringLiteral("CD"), bold);
    text.appendPicture(png(Qt::red), QStringLiteral("one.png"));
    text.appendPicture(png(Qt::blue), QStringLiteral("two.png"));
    text.append(QStringLiteral("e"));
    const QList<AttributeRun> runs = attributeRuns(text);
    ASSERT_EQ(runs.size(), 5);
    const QList<std::pair<qsizetype, qsizetype>> spans = {{0, 2}, {2, 2}, {4, 1}, {5, 1}, {6, 1}};
    for (qsizetype i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs.at(i).start, spans.at(i).first) << i;
        EXPECT_EQ(runs.at(i).length, spans.at(i).second) << i;
    }
    EXPECT_FALSE(runs.at(1).picture);
    EXPECT_EQ(runs.at(2).picture->fileName, QStringLiteral("one.png"));
    EXPECT_EQ(runs.at(3).picture->fileName, QStringLiteral("two.png"));
    EXPECT_TRUE(attributeRuns(AttributedText()).isEmpty());
}

TEST(ReplyPasteboard, TheFirstChatApplicationGetsOneItemPerStretch) {
    const QByteArray picture = png(Qt::green);
    const PasteboardContent content =
        ReplyPasteboard::contentOf(textWithPicture(picture), ReplyPasteboard::kWeChat);
    EXPECT_EQ(content.text, QStringLiteral("abcd"));
    ASSERT_EQ(content.pictures.size(), 1);
    EXPECT_EQ(content.pictures.first(), picture);
    // The picture stands between the two texts in the rich form.
    const qsizetype a = content.html.indexOf(QLatin1String("ab"));
    const qsizetype image = content.html.indexOf(QLatin1String("<img"));
    const qsizetype c = content.html.indexOf(QLatin1String("cd"));
    EXPECT_TRUE(a >= 0 && a < image && image < c) << content.html.toStdString();
}

TEST(ReplyPasteboard, TheSecondChatApplicationGetsElementsAndPicturePathsInOurCache) {
    const QByteArray picture = png(Qt::green);
    const PasteboardContent content =
        ReplyPasteboard::contentOf(textWithPicture(picture), ReplyPasteboard::kQQ);
    ASSERT_EQ(content.extras.size(), 2);
    EXPECT_EQ(content.extras.at(0).type, ReplyPasteboard::kQQElementsType);
    EXPECT_EQ(content.extras.at(1).type, ReplyPasteboard::kQQPathsType);
    const std::optional<PlistValue> elements = PropertyList::read(content.extras.at(0).bytes);
    const std::optional<PlistValue> paths = PropertyList::read(content.extras.at(1).bytes);
    ASSERT_TRUE(elements && paths);
    ASSERT_EQ(elements->toArray().size(), 3);
    const QList<qint64> types = {ReplyPasteboard::kQQText, ReplyPasteboard::kQQPicture,
                                 ReplyPasteboard::kQQText};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(elements->toArray().at(i).value(QStringLiteral("TencentElementType")).toInteger(),
                  types.at(i));
    }
    EXPECT_EQ(elements->toArray().at(0).value(QStringLiteral("TencentElementValue")).toString(),
              QStringLiteral("ab"));
    ASSERT_EQ(paths->toArray().size(), 1);
    const QString path = paths->toArray().first().toString();
    EXPECT_EQ(elements->toArray().at(1).value(QStringLiteral("TencentElementValue")).toString(), path);
    EXPECT_TRUE(path.startsWith(Folders::cache() + QLatin1Char('/'))) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QLatin1String("/photo.png")));
    EXPECT_EQ(readFile(path), picture);
}

TEST(ReplyPasteboard, OtherApplicationsAndOtherCasesGetTextAndHtml) {
    for (const QString &identifier :
         {QString(), QStringLiteral("org.gnome.TextEditor"), QStringLiteral("com.tencent.QQ"),
          QStringLiteral("com.tencent.xinwechat")}) {
        const PasteboardContent content =
            ReplyPasteboard::contentOf(textWithPicture(png(Qt::red)), identifier);
        EXPECT_EQ(content.text, QStringLiteral("abcd")) << identifier.toStdString();
        EXPECT_TRUE(content.html.contains(QLatin1String("<img"))) << identifier.toStdString();
        EXPECT_TRUE(content.extras.isEmpty()) << identifier.toStdString();
    }
}

TEST(PictureFiles, ANameFromTheDatabaseStaysInsideOurCacheAndReplacesNothing) {
    const PictureFiles files;
    struct Case {
        QString name;
        QString kept;
    };
    const QList<Case> cases = {
        {QStringLiteral("../../.bashrc"), QStringLiteral(".bashrc")},
        {QStringLiteral("/etc/passwd"), QStringLiteral("passwd")},
        {QStringLiteral("C:\\Users\\me\\shot.png"), QStringLiteral("shot.png")},
        {QStringLiteral("tab\tand\nnewline.png"), QStringLiteral("tabandnewline.png")},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("dir/"), QString()},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PictureFiles::safeFileName(c.name), c.kept) << c.name.toStdString();
        const std::optional<QString> path = files.write({0, png(Qt::red), c.name});
        if (c.kept.isEmpty()) {
            EXPECT_FALSE(path) << c.name.toStdString();
            continue;
        }
        ASSERT_TRUE(path) << c.name.toStdString();
        EXPECT_EQ(QFileInfo(*path).fileName(), c.kept);
        EXPECT_EQ(QFileInfo(*path).dir().absolutePath().section(QLatin1Char('/'), 0, -3),
                  QDir(Folders::cache()).absolutePath());
    }
    EXPECT_FALSE(files.write({0, QByteArray(), QStringLiteral("empty.png")}));
    EXPECT_EQ(
        PictureFiles::safeFileName(QString(300, QLatin1Char('x')) + QStringLiteral(".png")).toUtf8().size(),
        255);
    EXPECT_TRUE(
        PictureFiles::safeFileName(QString(300, QLatin1Char('x')) + QStringLiteral(".png")).endsWith(".png"));
}

TEST(PictureFiles, TwoPicturesOfOneNameAreKeptApartAndOneIsWrittenOnce) {
    const PictureFiles files;
    const QByteArray red = png(Qt::red);
    const QByteArray blue = png(Qt::blue);
    const std::optional<QString> first = files.write({0, red, QStringLiteral("image.png")});
    const std::optional<QString> second = files.write({0, blue, QStringLiteral("image.png")});
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(readFile(*first), red);
    EXPECT_EQ(readFile(*second), blue);
    EXPECT_EQ(files.write({0, red, QStringLiteral("image.png")}), first);
}

TEST(KXTools, ModifierWordsLookAtTheShortcutBitsOnly) {
    EXPECT_TRUE(KXTools::modifierFlagsIsShift(0x20000));
    EXPECT_TRUE(KXTools::modifierFlagsIsShift(0x30000)); // Caps Lock does not count
    EXPECT_FALSE(KXTools::modifierFlagsIsShift(0x60000));
    EXPECT_TRUE(KXTools::modifierFlagsIsControl(0x40000 | 0xFF));
    EXPECT_TRUE(KXTools::modifierFlagsIsOption(0x80000));
    EXPECT_TRUE(KXTools::modifierFlagsIsCommand(0x100000));
    EXPECT_FALSE(KXTools::modifierFlags(0, 0));
    EXPECT_TRUE(KXTools::modifierFlags(0x40000, 0x50000));
    EXPECT_FALSE(KXTools::modifierFlags(0x40000, 0x60000));
    EXPECT_FALSE(KXTools::isModifierFlags(0x10000));
    EXPECT_TRUE(KXTools::isModifierFlags(0x30000));
    EXPECT_FALSE(KXTools::isModifierFlags(0x820000));
    for (const quint64 combination : {0x60000, 0xE0000, 0x1E0000, 0x160000, 0xA0000, 0x1A0000, 0x120000,
                                      0xC0000, 0x1C0000, 0x140000, 0x180000}) {
        EXPECT_TRUE(KXTools::isModifierFlags(combination)) << combination;
    }
}

TEST(ReplyInsertion, TextThenFilesEachWithItsOwnWait) {
    using namespace std::chrono_literals;
    ReplyModel reply;
    EXPECT_TRUE(pasteSteps(reply, {}).isEmpty());
    reply.files = {QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))};
    QList<PasteStep> steps = pasteSteps(reply, {});
    ASSERT_EQ(steps.size(), 1);
    EXPECT_EQ(steps.first().settle, 50ms);
    EXPECT_EQ(steps.first().content.files, reply.files);
    reply.content = AttributedText(QStringLiteral("hello"));
    steps = pasteSteps(reply, {});
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps.at(0).settle, 100ms);
    EXPECT_EQ(steps.at(0).content.text, QStringLiteral("hello"));
    EXPECT_EQ(steps.at(1).content.files, reply.files);
}

} // namespace
} // namespace velmora
