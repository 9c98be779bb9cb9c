// Styled text in the rich-text editor and back: styles and pictures survive byte for byte, through setting,
// inserting, copying, pasting, dropping, undo and input methods.
#include "widgets/text/AttributedTextEdit.h"

#include "platform/archive/AttributedText.h"
#include "support/Pictures.h"
#include "support/TextPrinters.h"
#include "support/Windows.h"
#include "widgets/text/AttributedTextDocument.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

QByteArray jpegBytes(const QColor &color) {
    QImage image(QSize(12, 9), QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 73);
    return bytes;
}

TextStyle sized(double size) {
    TextStyle style;
    style.fontFamily = QStringLiteral("DejaVu Sans");
    style.fontSize = size;
    return style;
}

/// Every kind of look, pictures of two formats and one that decodes nowhere, line breaks and an empty line.
AttributedText richSample() {
    AttributedText text;
    TextStyle bold = sized(14);
    bold.bold = true;
    text.append(QStringLiteral("Bold title"), bold);
    text.append(QStringLiteral("\n"), sized(14));
    TextStyle marked = sized(12);
    marked.italic = true;
    marked.underline = true;
    marked.strike = true;
    marked.foreground = QColor(200, 30, 40);
    marked.background = QColor(250, 240, 100, 128);
    text.append(QStringLiteral("marked 中文 😀"), marked);
    TextStyle link = sized(12);
    link.link = QUrl(QStringLiteral("https://example.org/a?b=c"));
    text.append(QStringLiteral(" a link"), link);
    text.append(QStringLiteral("\n\n"), sized(12));
    text.appendPicture(pngBytes(QColor(10, 200, 30), QSize(30, 20)), QStringLiteral("map.png"));
    text.appendPicture(jpegBytes(QColor(40, 40, 220)), QStringLiteral("photo 1.jpg"));
    text.appendPicture(QByteArrayLiteral("not a picture this machine knows"), QStringLiteral("scan.heic"));
    text.append(QStringLiteral("\nend"), sized(12));
    return text;
}

/// The editor with what a copy offers in reach.
class Edit : public AttributedTextEdit {
public:
    using AttributedTextEdit::createMimeDataFromSelection;
};

class AttributedTextEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit.resize(500, 300);
        ASSERT_TRUE(showAndWait(edit));
    }
    Edit edit;
};

TEST_F(AttributedTextEditTest, StylesAndPicturesComeBackAsTheyWent) {
    const AttributedText sample = richSample();
    ASSERT_TRUE(sample.isValid());
    const QList<AttributedText> cases = {
        sample,
        AttributedText(),
        AttributedText(QStringLiteral("plain\r\nlines\nand a stray \uFFFC character")),
    };
    for (const AttributedText &text : cases) {
        AttributedTextDocument::setAttributedText(*edit.document(), text);
        AttributedText expected = text;
        // What has no place in a document: Windows line ends become one break, a U+FFFC without a picture
        // goes.
        QString plain = text.plainText();
        if (text.pictures().isEmpty()) {
            plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).remove(QChar(0xFFFC));
            expected.setPlainText(plain);
        }
        EXPECT_EQ(AttributedTextDocument::attributedText(*edit.document()), expected) << plain.toStdString();
        EXPECT_FALSE(edit.document()->isUndoAvailable()) << "loading is no edit";
    }
    // Each picture is shown from its own bytes (or as a stand-in when they do not decode).
    AttributedTextDocument::setAttributedText(*edit.document(), sample);
    for (const TextPicture &picture : sample.pictures()) {
        const QString name = [&] {
            for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    if (it.fragment().position() == picture.position) {
                        return it.fragment().charFormat().toImageFormat().name();
                    }
                }
            }
            return QString();
        }();
        const std::optional<TextPicture> kept = AttributedTextDocument::pictureNamed(*edit.document(), name);
        ASSERT_TRUE(kept) << picture.fileName.toStdString();
        EXPECT_EQ(kept->bytes, picture.bytes);
        EXPECT_EQ(kept->fileName, picture.fileName);
        const QImage shown =
            edit.document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        ASSERT_FALSE(shown.isNull()) << picture.fileName.toStdString();
        const QImage own = QImage::fromData(picture.bytes);
        if (!own.isNull()) {
            EXPECT_EQ(shown.pixel(0, 0), own.pixel(0, 0)) << picture.fileName.toStdString();
        }
    }
}

TEST_F(AttributedTextEditTest, TextWithoutAFontOfItsOwnIsStoredInTheEditorsFont) {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("DejaVu Serif")});
    font.setPointSizeF(17);
    edit.setTextFont(font);
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("typed"));
    const AttributedText text = edit.attributedText();
    EXPECT_EQ(text.plainText(), QStringLiteral("typed"));
    ASSERT_EQ(text.runs().size(), 1);
    EXPECT_EQ(text.runs().first().style.fontSize, std::optional<double>(17));
    EXPECT_EQ(text.runs().first().style.fontFamily, std::optional<QString>(QStringLiteral("DejaVu Serif")));
}

TEST_F(AttributedTextEditTest, APictureInsertedKeepsItsBytesThroughUndoAndRedo) {
    const QByteArray jpeg = jpegBytes(QColor(200, 100, 0));
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    QTest::keyClick(&edit, Qt::Key_Left);
    EXPECT_FALSE(edit.insertPicture(QByteArrayLiteral("no picture"), QStringLiteral("x.png")));
    ASSERT_TRUE(edit.insertPicture(jpeg, QStringLiteral("sun.jpg")));
    const AttributedText inserted = edit.attributedText();
    EXPECT_EQ(inserted.plainText(), QStringLiteral("a\uFFFCb"));
    ASSERT_EQ(inserted.pictures().size(), 1);
    EXPECT_EQ(inserted.pictures().first().bytes, jpeg) << "never re-encoded";
    EXPECT_EQ(inserted.pictures().first().fileName, QStringLiteral("sun.jpg"));

    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_TRUE(edit.attributedText().pictures().isEmpty());
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.attributedText(), inserted) << "undo brings the picture back with its bytes";
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(edit.attributedText().pictures().isEmpty());
}

TEST_F(AttributedTextEditTest, CopiesPasteBackUnchangedAndOfferTheUsualFormats) {
    AttributedText sample = richSample();
    edit.setAttributedText(sample);
    edit.selectAll();
    edit.copy();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::clipboard()->mimeData()->hasFormat(AttributedTextEdit::kFragmentType); },
        3000));
    const QMimeData *offered = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(offered->text(), sample.textWithoutPictures());
    EXPECT_TRUE(offered->html().contains(QStringLiteral("data:image/png;base64,")));

    AttributedTextEdit other;
    other.resize(500, 300);
    ASSERT_TRUE(showAndWait(other));
    other.setTextFont(edit.textFont());
    other.paste();
    // Exactly what the first editor holds (its pictures have taken its font, as it shows them).
    EXPECT_EQ(other.attributedText(), edit.attributedText());
    EXPECT_EQ(other.attributedText().pictures(), sample.pictures());

    // A lone picture is offered as a picture too, in its own format.
    const QByteArray jpeg = jpegBytes(QColor(1, 2, 3));
    edit.clear();
    ASSERT_TRUE(edit.insertPicture(jpeg, QStringLiteral("one.jpg")));
    edit.selectAll();
    const std::unique_ptr<QMimeData> lone(edit.createMimeDataFromSelection());
    EXPECT_EQ(lone->data(QStringLiteral("image/jpeg")), jpeg);
    EXPECT_FALSE(QImage::fromData(lone->data(QStringLiteral("image/png"))).isNull());
}

TEST_F(AttributedTextEditTest, WhatIsPastedFromOutsideKeepsThePictureBytesItCameIn) {
    const QByteArray jpeg = jpegBytes(QColor(9, 80, 160));
    const QByteArray png = pngBytes(QColor(250, 0, 0), QSize(5, 5));
    QTemporaryDir dir;
    const QString pictureFile = dir.filePath(QStringLiteral("shot.png"));
    const QString otherFile = dir.filePath(QStringLiteral("notes.txt"));
    for (const auto &[path, bytes] :
         {std::pair{pictureFile, png}, std::pair{otherFile, QByteArray("notes")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    struct Case {
        const char *what;
        std::function<QMimeData *()> source;
        QString text;
        QList<TextPicture> pictures;
        QList<QUrl> droppedFiles;
    };
    const QList<Case> cases = {
        {"a picture with only a pointing page",
         [&] {
             auto *mime = new QMimeData;
             mime->setData(QStringLiteral("image/jpeg"), jpeg);
             mime->setHtml(QStringLiteral("<img src=\"https://example.org/x.jpg\">"));
             return mime;
         },
         QStringLiteral("\uFFFC"),
         {{0, jpeg, QStringLiteral("image.jpg")}},
         {}},
        {"a page with an embedded picture",
         [&] {
             auto *mime = new QMimeData;
             mime->setHtml(QStringLiteral("<p>see <img src=\"data:image/png;base64,%1\"> here</p>")
                               .arg(QString::fromLatin1(png.toBase64())));
             return mime;
         },
         QStringLiteral("see \uFFFC here"),
         {{4, png, QStringLiteral("image.png")}},
         {}},
        {"files from a file manager",
         [&] {
             auto *mime = new QMimeData;
             mime->setUrls({QUrl::fromLocalFile(pictureFile), QUrl::fromLocalFile(otherFile)});
             return mime;
         },
         QStringLiteral("\uFFFC"),
         {{0, png, QStringLiteral("shot.png")}},
         {QUrl::fromLocalFile(otherFile)}},
        {"plain text",
         [] {
             auto *mime = new QMimeData;
             mime->setText(QStringLiteral("just text\nand lines"));
             return mime;
         },
         QStringLiteral("just text\nand lines"),
         {},
         {}},
        {"a fragment that does not decode falls back to its text",
         [] {
             auto *mime = new QMimeData;
             mime->setData(AttributedTextEdit::kFragmentType, QByteArrayLiteral("bplist00 damaged"));
             mime->setText(QStringLiteral("fallback"));
             return mime;
         },
         QStringLiteral("fallback"),
         {},
         {}},
    };
    for (const Case &c : cases) {
        edit.clear();
        QSignalSpy dropped(&edit, &AttributedTextEdit::filesDropped);
        const std::unique_ptr<QMimeData> mime(c.source());
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setMimeData(c.source());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return clipboard->mimeData()->formats() == mime->formats(); }, 3000))
            << c.what;
        edit.paste();
        const AttributedText text = edit.attributedText();
        EXPECT_EQ(text.plainText(), c.text) << c.what;
        EXPECT_EQ(text.pictures(), c.pictures) << c.what;
        EXPECT_EQ(dropped.isEmpty() ? QList<QUrl>() : dropped.first().first().value<QList<QUrl>>(),
                  c.droppedFiles)
            << c.what;
    }
}

TEST_F(AttributedTextEditTest, AnInputMethodsTextArrivesAndUndoTakesItBack) {
    edit.setFocus();
    QInputMethodEvent composing(QStringLiteral("nihao"), {});
    QApplication::sendEvent(edit.focusWidget() ? edit.focusWidget() : &edit, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你好"));
    QApplication::sendEvent(edit.focusWidget() ? edit.focusWidget() : &edit, &commit);
    EXPECT_EQ(edit.attributedText().plainText(), QStringLiteral("你好"));
    edit.undo();
    EXPECT_TRUE(edit.isEmpty());
}

} // namespace
} // namespace velmora::test
