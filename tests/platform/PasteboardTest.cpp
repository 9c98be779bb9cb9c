#include "platform/pasteboard/Pasteboard.h"

#include "platform/pasteboard/AttributedTextContent.h"
#include "platform/x11/XConnection.h"
#include "support/Pictures.h"
#include "support/Processes.h"
#include "support/Windows.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::runProcess;

QByteArray png(QColor color, int size = 8) {
    return test::pngBytes(color, QSize(size, size));
}

QByteArray fetch(const QString &target) {
    return runProcess(QStringLiteral("xclip"), {"-o", "-selection", "clipboard", "-t", target}).output;
}

ClipboardSnapshot saved(Pasteboard &pasteboard) {
    std::optional<ClipboardSnapshot> result;
    QObject context;
    pasteboard.save(&context, [&](const ClipboardSnapshot &snapshot) { result = snapshot; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    return result.value_or(ClipboardSnapshot{});
}

/// Puts text, HTML and a picture on the clipboard through Qt, as an ordinary application does.
void copyWithQt(const QString &text, const QString &html, const QImage &image) {
    auto *mime = new QMimeData;
    mime->setText(text);
    mime->setHtml(html);
    mime->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(mime);
    test::catchUpWithServer(); // the server has made this process the owner
}

class PasteboardTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasteboard.isValid()); }
    Pasteboard pasteboard;
};

TEST_F(PasteboardTest, OffersTextHtmlPicturesAndFilesUnderTheirTargets) {
    struct Case {
        PasteboardContent content;
        QString target;
        QByteArray expected; // empty: the target is not offered
    };
    const QByteArray red = png(Qt::red);
    const QList<Case> cases = {
        {PasteboardContent::fromText(QStringLiteral("Grüße\u202F✓")), "UTF8_STRING", "Grüße\u202F✓"},
        {PasteboardContent::fromText(QStringLiteral("a\uFFFCb")), "text/plain", "ab"},
        {PasteboardContent::fromText(QStringLiteral("é")), "STRING", "\xE9"},
        {PasteboardContent::fromText(QStringLiteral("ab")), "image/png", ""},
        {PasteboardContent::fromPicture(red), "image/png", red},
        {PasteboardContent::fromFiles({QUrl::fromLocalFile("/tmp/a b.txt"), QUrl::fromLocalFile("/tmp/c")}),
         "text/uri-list", "file:///tmp/a%20b.txt\r\nfile:///tmp/c\r\n"},
        {PasteboardContent::fromFiles({QUrl::fromLocalFile("/tmp/a b.txt"), QUrl::fromLocalFile("/tmp/c")}),
         "x-special/gnome-copied-files", "copy\nfile:///tmp/a%20b.txt\nfile:///tmp/c"},
        {PasteboardContent::fromItems({{{"NSPasteboardTypeString", "ab"}},
                                       {{"NSPasteboardTypeTIFF", red}},
                                       {{"public.utf8-plain-text", "cd"}},
                                       {{"dyn.private-type", "raw"}}}),
         "UTF8_STRING", "abcd"},
        {PasteboardContent::fromItems({{{"dyn.private-type", "raw"}}}), "dyn.private-type", "raw"},
        {PasteboardContent::fromItems({{{"NSPasteboardTypeRTF", "{\\rtf1}"}}}), "text/rtf", "{\\rtf1}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.toStdString() + " of " + c.content.text.toStdString());
        ASSERT_TRUE(pasteboard.write(c.content));
        const QByteArray targets = fetch(QStringLiteral("TARGETS"));
        EXPECT_EQ(targets.split('\n').contains(c.target.toLatin1()), !c.expected.isEmpty()) << targets.data();
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(fetch(c.target), c.expected);
        }
    }
}

TEST_F(PasteboardTest, HtmlEmbedsPicturesInTextOrder) {
    const QByteArray red = png(Qt::red);
    ASSERT_TRUE(pasteboard.write(PasteboardContent::fromItems({{{"NSPasteboardTypeString", "a<b"}},
                                                               {{"NSPasteboardTypePNG", red}},
                                                               {{"NSPasteboardTypeString", "c"}}})));
    const QByteArray html = fetch(QStringLiteral("text/html"));
    const QByteArray body = "a&lt;b<img src=\"data:image/png;base64," + red.toBase64() + "\">c";
    EXPECT_TRUE(html.endsWith(body)) << html.data();
    EXPECT_TRUE(html.contains("charset=utf-8"));
}

TEST_F(PasteboardTest, LargeContentIsHandedOverInPieces) {
    QString text;
    for (int i = 0; i < 300000; ++i) {
        text += QString::number(i % 10);
    }
    text += QStringLiteral("end");
    ASSERT_TRUE(pasteboard.write(PasteboardContent::fromText(text)));
    EXPECT_EQ(fetch(QStringLiteral("UTF8_STRING")), text.toUtf8());

    // And saved back from an owner that sends it in pieces.
    const QImage large(QSize(800, 800), QImage::Format_ARGB32);
    copyWithQt(text, QStringLiteral("<b>big</b>"), large);
    const ClipboardSnapshot snapshot = saved(pasteboard);
    ASSERT_NE(snapshot.find("UTF8_STRING"), nullptr);
    EXPECT_EQ(snapshot.find("UTF8_STRING")->data, text.toUtf8());
    ASSERT_NE(snapshot.find("image/png"), nullptr);
    EXPECT_EQ(QImage::fromData(snapshot.find("image/png")->data).size(), QSize(800, 800));
}

TEST_F(PasteboardTest, SavesEveryFormatWithOnePictureAndPutsThemBack) {
    QImage image(QSize(16, 16), QImage::Format_ARGB32);
    image.fill(Qt::blue);
    copyWithQt(QStringLiteral("plain Ω"), QStringLiteral("<i>rich</i>"), image);
    const ClipboardSnapshot snapshot = saved(pasteboard);
    EXPECT_TRUE(snapshot.complete);
    QList<QByteArray> targets;
    for (const SelectionFormat &format : snapshot.formats) {
        targets.append(format.target);
    }
    for (const char *wanted : {"UTF8_STRING", "text/plain", "text/html", "image/png"}) {
        EXPECT_TRUE(targets.contains(wanted)) << wanted;
    }
    EXPECT_EQ(std::count_if(targets.cbegin(), targets.cend(),
                            [](const QByteArray &t) { return t.startsWith("image/"); }),
              1);
    EXPECT_FALSE(targets.contains("TARGETS"));

    ASSERT_TRUE(pasteboard.write(PasteboardContent::fromText(QStringLiteral("reply"))));
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == QLatin1String("reply"); }, 5000));
    ASSERT_TRUE(pasteboard.holdsOurs());
    ASSERT_TRUE(pasteboard.restore(snapshot));

    // Every format comes back, read by an ordinary receiver.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    EXPECT_TRUE(QTest::qWaitFor([&] { return clipboard->mimeData()->hasHtml(); }, 5000));
    EXPECT_EQ(clipboard->text(), QStringLiteral("plain Ω"));
    EXPECT_TRUE(clipboard->mimeData()->html().contains(QLatin1String("<i>rich</i>")));
    const QImage back = qvariant_cast<QImage>(clipboard->mimeData()->imageData());
    ASSERT_EQ(back.size(), QSize(16, 16));
    EXPECT_EQ(back.pixelColor(3, 3), QColor(Qt::blue));
}

TEST_F(PasteboardTest, ABusyOwnerThatAnswersLateStillHasEveryFormatSaved) {
    QImage image(QSize(16, 16), QImage::Format_ARGB32);
    image.fill(Qt::blue);
    copyWithQt(QStringLiteral("plain"), QStringLiteral("<i>rich</i>"), image);
    // The owner (this thread's clipboard) answers only between long stretches of other work, as an
    // application does that is busy starting a program: every format comes late, all in all well past the
    // limit for an owner that does not answer at all.
    std::optional<ClipboardSnapshot> result;
    QObject context;
    pasteboard.save(&context, [&](const ClipboardSnapshot &snapshot) { result = snapshot; });
    QElapsedTimer clock;
    clock.start();
    while (!result && clock.elapsed() < 10000) {
        QThread::msleep(std::chrono::milliseconds(Pasteboard::kSaveLimit).count() * 2 / 5);
        // Only what has come in by now: a wait of any length could answer the next request too.
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_GT(clock.elapsed(), Pasteboard::kSaveLimit.count());
    EXPECT_TRUE(result->complete);
    QList<QByteArray> targets;
    for (const SelectionFormat &format : result->formats) {
        targets.append(format.target);
    }
    for (const char *wanted : {"UTF8_STRING", "text/html", "image/png"}) {
        EXPECT_TRUE(targets.contains(wanted)) << wanted;
    }
}

TEST_F(PasteboardTest, AHungOwnerDelaysASaveOnlyBriefly) {
    XConnection hung; // owns the clipboard and never answers
    ASSERT_TRUE(hung.isValid());
    xcb_set_selection_owner(hung.get(), hung.window(), hung.atom("CLIPBOARD"), hung.serverTime());
    hung.sync();
    QObject::disconnect(&hung, nullptr, nullptr, nullptr);
    std::optional<ClipboardSnapshot> result;
    QObject context;
    pasteboard.save(&context, [&](const ClipboardSnapshot &snapshot) { result = snapshot; });
    // Far below the time a receiver waits for an owner (seconds); the bound itself is half a second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 2000));
    EXPECT_FALSE(result->complete);
    EXPECT_TRUE(result->isEmpty());
}

TEST_F(PasteboardTest, ACopyByTheUserEndsOurHold) {
    ASSERT_TRUE(pasteboard.write(PasteboardContent::fromText(QStringLiteral("reply"))));
    EXPECT_TRUE(pasteboard.holdsOurs());
    QTest::qWait(20); // kept fixed: what is shown is that the change of owner is not taken for the user's
    EXPECT_TRUE(pasteboard.holdsOurs()); // our own change of owner does not count
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pasteboard.holdsOurs(); }, 5000));
}

TEST_F(PasteboardTest, WhenFetchedWaitsForASlowReceiver) {
    const ClipboardSnapshot old{{{"UTF8_STRING", "UTF8_STRING", 8, "old clipboard"}}, true};
    ASSERT_TRUE(pasteboard.write(PasteboardContent::fromText(QStringLiteral("the reply"))));
    // Watchers that read every new clipboard before anyone pastes do not count.
    EXPECT_EQ(fetch(QStringLiteral("UTF8_STRING")), "the reply");

    QObject context;
    bool fetched = false;
    QProcess receiver;
    pasteboard.whenFetched(&context, std::chrono::seconds(10), [&] {
        fetched = true;
        // What a paste does next: the old clipboard goes back at once.
        pasteboard.restore(old);
    });
    receiver.start(QStringLiteral("sh"),
                   {"-c", "sleep 1.5; xclip -o -selection clipboard -t TARGETS >/dev/null; "
                          "xclip -o -selection clipboard -t UTF8_STRING"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetched; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.state() == QProcess::NotRunning; }, 5000));
    EXPECT_EQ(receiver.readAllStandardOutput(), "the reply");
    EXPECT_EQ(fetch(QStringLiteral("UTF8_STRING")), "old clipboard");
}

TEST_F(PasteboardTest, WhenFetchedWaitsForTheReceiverNotForAnotherReader) {
    ASSERT_TRUE(pasteboard.write(PasteboardContent::fromText(QStringLiteral("the reply"))));
    // The receiver is a window of this process; another program reads the clipboard after the chord.
    QWidget receiverWindow;
    QObject context;
    bool fetched = false;
    pasteboard.whenFetched(
        &context, std::chrono::seconds(60), [&] { fetched = true; }, quint32(receiverWindow.winId()));
    EXPECT_EQ(fetch(QStringLiteral("UTF8_STRING")), "the reply");
    QTest::qWait(std::chrono::milliseconds(Pasteboard::kQuiet).count() * 4); // kept fixed: no end comes
    EXPECT_FALSE(fetched);
    // Then the receiver's own program reads it, while a clipboard watcher goes on reading without pause
    // (three processes at once, for longer than the test waits): the receiver's quiet is what ends the wait.
    QProcess reader;
    reader.start(QStringLiteral("sh"),
                 {"-c", "end=$(($(date +%s) + 40)); while [ $(date +%s) -lt $end ]; do "
                        "for i in 1 2 3; do xclip -o -selection clipboard -t UTF8_STRING >/dev/null & done; "
                        "wait; done"});
    ASSERT_TRUE(reader.waitForStarted(5000));
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "the reply"; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fetched; }, 20000))
        << "the receiver had fetched, but the wait went on while another program kept reading";
    EXPECT_EQ(reader.state(), QProcess::Running) << "the reader stopped first";
    reader.kill();
    reader.waitForFinished(5000);
}

TEST_F(PasteboardTest, WhenFetchedGivesUpAtItsLimit) {
    ASSERT_TRUE(pasteboard.write(PasteboardContent::fromText(QStringLiteral("nobody reads this"))));
    QObject context;
    bool called = false;
    pasteboard.whenFetched(&context, std::chrono::milliseconds(200), [&] { called = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return called; }, 5000));

    // A context that is gone is never called.
    auto gone = std::make_unique<QObject>();
    bool calledGone = false;
    pasteboard.whenFetched(gone.get(), std::chrono::milliseconds(50), [&] { calledGone = true; });
    gone.reset();
    QTest::qWait(200); // kept fixed: what is shown is that no call comes
    EXPECT_FALSE(calledGone);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(AttributedTextContent, OffersPlainTextAndHtmlWithPicturesInPlace) {
    QImage image(QSize(4, 4), QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray red;
    QBuffer buffer(&red);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    AttributedText text;
    TextStyle bold;
    bold.bold = true;
    TextStyle link;
    link.link = QUrl(QStringLiteral("https://example.org/?a=1&b=2"));
    text.append(QStringLiteral("a<b"), bold);
    text.appendPicture(red, QStringLiteral("red.png"));
    text.append(QStringLiteral("cd\n"));
    text.append(QStringLiteral("site"), link);
    const PasteboardContent content = pasteboardContentOf(text);
    EXPECT_EQ(content.text, QStringLiteral("a<bcd\nsite"));
    EXPECT_EQ(
        content.html,
        QStringLiteral("<span style=\"font-weight:bold\">a&lt;b</span><img src=\"data:image/png;base64,") +
            QString::fromLatin1(red.toBase64()) +
            QStringLiteral("\">cd<br><a href=\"https://example.org/?a=1&amp;b=2\">site</a>"));
    const QList<SelectionFormat> formats = offeredFormats(content);
    const auto has = [&](const QByteArray &target) {
        return std::any_of(formats.cbegin(), formats.cend(),
                           [&](const SelectionFormat &f) { return f.target == target; });
    };
    EXPECT_TRUE(has("UTF8_STRING") && has("text/html"));
    EXPECT_FALSE(has("image/png")); // not alone: receivers would take the picture and drop the text

    AttributedText lone;
    lone.appendPicture(red, QStringLiteral("red.png"));
    const QList<SelectionFormat> loneFormats = offeredFormats(pasteboardContentOf(lone));
    ASSERT_EQ(loneFormats.size(), 2);
    EXPECT_EQ(loneFormats[0].target, "text/html");
    EXPECT_EQ(loneFormats[1].target, "image/png");
    EXPECT_EQ(loneFormats[1].data, red);

    // Plain text stays plain: no HTML that would override the receiver's own style.
    EXPECT_TRUE(pasteboardContentOf(AttributedText(QStringLiteral("plain"))).html.isEmpty());
}

} // namespace
} // namespace velmora
