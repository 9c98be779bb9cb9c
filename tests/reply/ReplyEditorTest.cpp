// The reply editor on the real desktop: writing and editing replies with the keyboard and the mouse, the
// group and font choosers, attached files, and saves that never write over another reply or lose a text.
#include "ReplyWindowsFixture.h"
#include "StoreFixture.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "reply/ReplyNotifications.h"
#include "reply/editor/FilesEditContentView.h"
#include "reply/editor/FilesEditViewController.h"
#include "reply/editor/ReplyAddViewController.h"
#include "reply/editor/ReplyGroupEditViewController.h"
#include "reply/picker/KXCTextField.h"
#include "reply/picker/ReplyReorder.h"
#include "support/Pictures.h"
#include "support/TextPrinters.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/text/AttributedTextEdit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace velmora::test {
namespace {

class ReplyEditor : public ReplyWindowsFixture {
protected:
    /// Clicks into the title, then the text, typing each; then Save.
    void write(ReplyAddViewController *editor, const QString &title, const QString &text) {
        click(editor->titleTextField());
        type(title);
        click(editor->textView());
        type(text);
        click(editor->saveBtn());
    }
    static QString textOf(const ReplyAddViewController *editor) {
        return editor->textView()->attributedText().plainText();
    }
};

TEST_F(ReplyEditor, WritesRepliesOneAfterAnotherIntoTheChosenGroup) {
    addGroup(QStringLiteral("Greetings"));
    const ReplyGroupModel support = addGroup(QStringLiteral("Support"));
    ReplyAddViewController *editor = openEditor(support);
    EXPECT_EQ(editor->window()->size(), QSize(600, 400));
    EXPECT_EQ(editor->groupBtn()->currentText(), QStringLiteral("Support"));
    EXPECT_EQ(editor->fontSizeBtn()->currentText(), QStringLiteral("12"));
    EXPECT_EQ(editor->window()->windowTitle(), QStringLiteral("Add reply"));

    write(editor, QStringLiteral("Hello"), QStringLiteral("Hi there, how can I help?"));
    EXPECT_EQ(waitForToast(editor->window()).text, KXLocalizedString(QStringLiteral("Save succeed")));
    QList<ReplyModel> stored = repliesOf(support);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().title, std::optional<QString>(QStringLiteral("Hello")));
    EXPECT_EQ(stored.first().content.plainText(), QStringLiteral("Hi there, how can I help?"));
    EXPECT_EQ(stored.first().content.styleAt(0).fontSize, std::optional<double>(12))
        << "the editor's font is stored";
    // Empty again and still adding, in the same group and size.
    EXPECT_TRUE(editor->titleTextField()->text().isEmpty());
    EXPECT_TRUE(editor->textView()->isEmpty());
    EXPECT_EQ(editor->groupBtn()->currentText(), QStringLiteral("Support"));
    // What is typed next goes into the title, not onto the Save button, where a space would save again.
    EXPECT_TRUE(editor->titleTextField()->hasFocus());

    waitForToastsGone(editor->window());
    click(editor->textView());
    type(QStringLiteral("Second one"));
    key(QStringLiteral("ctrl+s"));
    stored = repliesOf(support);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.last().content.plainText(), QStringLiteral("Second one"));
    EXPECT_EQ(stored.last().title, std::optional<QString>(QString()));
}

TEST_F(ReplyEditor, EditsAReplyInPlaceAndThenAddsAsANewOne) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Greetings"));
    const ReplyModel reply = addReply(group, QStringLiteral("Thanks"), QStringLiteral("Old title"));
    const ReplyModel other = addReply(group, QStringLiteral("Other"));
    ReplyAddViewController *editor = openEditor(reply);
    EXPECT_EQ(editor->window()->windowTitle(), QStringLiteral("Edit reply"));
    EXPECT_EQ(editor->titleTextField()->text(), QStringLiteral("Old title"));
    EXPECT_EQ(textOf(editor), QStringLiteral("Thanks"));

    click(editor->textView());
    key(QStringLiteral("ctrl+End"));
    type(QStringLiteral(" a lot"));
    click(editor->saveBtn());
    const QList<ReplyModel> stored = repliesOf(group);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.first().ID, reply.ID);
    EXPECT_EQ(stored.first().content.plainText(), QStringLiteral("Thanks a lot"));
    EXPECT_EQ(stored.last(), other);
    EXPECT_FALSE(editor->isEditing());
    EXPECT_EQ(editor->window()->windowTitle(), QStringLiteral("Add reply"));

    waitForToastsGone(editor->window());
    write(editor, QString(), QStringLiteral("Brand new"));
    EXPECT_EQ(repliesOf(group).size(), 3) << "a second save adds, it does not change the first reply again";
    EXPECT_EQ(store->getReply(reply.ID)->content.plainText(), QStringLiteral("Thanks a lot"));
}

TEST_F(ReplyEditor, NothingToSaveIsRefusedWithAnAlert) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Greetings"));
    ReplyAddViewController *editor = openEditor(group);
    click(editor->titleTextField());
    type(QStringLiteral("Only a title"));
    click(editor->saveBtn());
    QWidget *alert = waitForAlert(editor->window());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alertText(alert).contains(KXLocalizedString(QStringLiteral("Content can not be empty"))));
    pressAlertButton(alert, QStringLiteral("OK"));
    EXPECT_TRUE(repliesOf(group).isEmpty());
    EXPECT_EQ(editor->titleTextField()->text(), QStringLiteral("Only a title"));

    // Files alone are content enough.
    editor->addFiles({QUrl::fromLocalFile(folder.filePath(QStringLiteral("a.pdf")))});
    click(editor->saveBtn());
    ASSERT_EQ(repliesOf(group).size(), 1);
    EXPECT_EQ(repliesOf(group).first().files.size(), 1);
}

// Mended: any change of the groups put the stored title and text back over what the user had typed, and the
// chooser went by name, so of two groups of one name the wrong one could be chosen.
TEST_F(ReplyEditor, AChangeOfTheGroupsKeepsWhatIsTypedAndTheChosenGroup) {
    const ReplyGroupModel first = addGroup(QStringLiteral("Same"));
    const ReplyGroupModel second = addGroup(QStringLiteral("Same"));
    const ReplyModel reply = addReply(first, QStringLiteral("Stored text"), QStringLiteral("Stored title"));
    ReplyAddViewController *editor = openEditor(reply);
    EXPECT_EQ(editor->groupBtn()->currentIndex(), 0);
    click(editor->textView());
    key(QStringLiteral("ctrl+End"));
    type(QStringLiteral(" and more"));
    click(editor->titleTextField());
    key(QStringLiteral("ctrl+a"));
    type(QStringLiteral("New title"));
    // The second of the two groups named "Same", by the keyboard.
    editor->groupBtn()->setFocus();
    key(QStringLiteral("Down"));
    ASSERT_EQ(editor->selectGroup()->ID, second.ID);

    // "New category": the chooser stays where it was, and the group editor comes up, where a group is added.
    const int shown = host.groupManagerShown;
    editor->groupBtn()->setFocus();
    key(QStringLiteral("Down"));
    EXPECT_EQ(host.groupManagerShown, shown + 1);
    EXPECT_EQ(editor->groupBtn()->currentIndex(), 1);
    ASSERT_TRUE(host.replyGroupWC);
    ReplyGroupEditViewController *groups = host.replyGroupWC->contentViewController();
    ASSERT_TRUE(QTest::qWaitForWindowActive(groups->window(), 5000));
    click(groups->textField());
    type(QStringLiteral("Fresh"));
    click(groups->saveBtn());

    ASSERT_EQ(editor->groupBtn()->count(), 4) << "three groups and New category";
    EXPECT_EQ(editor->groupBtn()->itemText(2), QStringLiteral("Fresh"));
    EXPECT_EQ(editor->groupBtn()->currentIndex(), 1);
    EXPECT_EQ(editor->selectGroup()->ID, second.ID);
    EXPECT_EQ(editor->titleTextField()->text(), QStringLiteral("New title"));
    EXPECT_EQ(textOf(editor), QStringLiteral("Stored text and more"));

    // A rename shows at once and changes nothing else.
    ReplyGroupModel renamed = second;
    renamed.name = QStringLiteral("Renamed");
    ASSERT_TRUE(store->editReplyGroup(renamed));
    postNotificationWithName(ReplyNotifications::kReplyGroupsChanged);
    EXPECT_EQ(editor->groupBtn()->currentText(), QStringLiteral("Renamed"));
    EXPECT_EQ(textOf(editor), QStringLiteral("Stored text and more"));

    editor->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->window(), 5000));
    click(editor->saveBtn());
    const std::optional<ReplyModel> saved = store->getReply(reply.ID);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->groupId, second.ID) << "moved to the group chosen";
    EXPECT_EQ(saved->title, std::optional<QString>(QStringLiteral("New title")));
    EXPECT_EQ(saved->content.plainText(), QStringLiteral("Stored text and more"));
}

// Mended: lists reorder by moving contents between row ids, and an editor saved over whatever reply its row
// held by then.
TEST_F(ReplyEditor, ASaveNeverWritesOverAnotherReply) {
    struct Case {
        const char *what;
        /// What happens in the store while the editor of the first reply is open.
        std::function<void(KXCacheTools &, const ReplyGroupModel &)> meanwhile;
        /// The texts of the group afterwards, in row order.
        QStringList texts;
        QString toast;
    };
    const QList<Case> cases = {
        {"nothing",
         [](KXCacheTools &, const ReplyGroupModel &) {},
         {"A edited", "B", "C"},
         KXLocalizedString(QStringLiteral("Save succeed"))},
        {"the reply was dragged to the end of its list",
         [](KXCacheTools &f, const ReplyGroupModel &group) {
             ASSERT_TRUE(f.editReplys(reorderedReplies(f.getAllReplysWithGroup(group), 0, 3)));
         },
         {"B", "C", "A edited"},
         KXLocalizedString(QStringLiteral("Save succeed"))},
        {"another editor changed it",
         [](KXCacheTools &f, const ReplyGroupModel &group) {
             ReplyModel changed = f.getAllReplysWithGroup(group).first();
             changed.content = AttributedText(QStringLiteral("A from elsewhere"));
             ASSERT_TRUE(f.editReply(changed));
         },
         {"A from elsewhere", "B", "C", "A edited"},
         KXLocalizedString(QStringLiteral("Saved as a new reply"))},
        {"it was deleted and its row went to another reply",
         [](KXCacheTools &f, const ReplyGroupModel &group) {
             const QList<ReplyModel> rows = f.getAllReplysWithGroup(group);
             ASSERT_TRUE(f.deleteReply(rows.first()));
             ASSERT_TRUE(f.editReplys(reorderedReplies(f.getAllReplysWithGroup(group), 1, 0)));
         },
         {"C", "B", "A edited"},
         KXLocalizedString(QStringLiteral("Saved as a new reply"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ReplyGroupModel group = addGroup(QString::fromLatin1(c.what).left(10));
        const ReplyModel a = addReply(group, QStringLiteral("A"));
        addReply(group, QStringLiteral("B"));
        addReply(group, QStringLiteral("C"));
        ReplyAddViewController *editor = openEditor(a);
        click(editor->textView());
        key(QStringLiteral("ctrl+End"));
        type(QStringLiteral(" edited"));
        ASSERT_NO_FATAL_FAILURE(c.meanwhile(*store, group));
        click(editor->saveBtn());
        EXPECT_EQ(waitForToast(editor->window()).text, c.toast);
        QStringList texts;
        for (const ReplyModel &reply : repliesOf(group)) {
            texts << reply.content.plainText();
        }
        EXPECT_EQ(texts, c.texts);
        editor->window()->close();
    }
}

// Mended: a save that the store refused said nothing.
TEST_F(ReplyEditor, ASaveTheStoreRefusesKeepsEverythingAndSaysSo) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Greetings"));
    ReplyAddViewController *editor = openEditor(group);
    click(editor->titleTextField());
    type(QStringLiteral("Kept"));
    click(editor->textView());
    type(QStringLiteral("Typed text"));

    ASSERT_NO_FATAL_FAILURE(refuseWrites(true));
    click(editor->saveBtn());
    const Toast refused = waitForToast(editor->window());
    EXPECT_EQ(refused.text, KXLocalizedString(QStringLiteral("Save failed")));
    EXPECT_EQ(refused.kind, QStringLiteral("error"));
    EXPECT_EQ(editor->titleTextField()->text(), QStringLiteral("Kept"));
    EXPECT_EQ(textOf(editor), QStringLiteral("Typed text"));

    ASSERT_NO_FATAL_FAILURE(refuseWrites(false));
    waitForToastsGone(editor->window());
    click(editor->saveBtn());
    EXPECT_EQ(waitForToast(editor->window()).text, KXLocalizedString(QStringLiteral("Save succeed")));
    ASSERT_EQ(repliesOf(group).size(), 1);
    EXPECT_EQ(repliesOf(group).first().content.plainText(), QStringLiteral("Typed text"));
}

// A group that is gone (deleted while the editor was open, or none at all) would take a reply that no list
// ever shows: the editor says so and keeps the text.
TEST_F(ReplyEditor, WithoutItsGroupNothingIsStoredAndTheTextStays) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Greetings"));
    ReplyAddViewController *editor = openEditor(group);
    ASSERT_TRUE(store->deleteReplyGroup(group));
    click(editor->textView());
    type(QStringLiteral("Not lost"));
    click(editor->saveBtn());
    const Toast toast = waitForToast(editor->window());
    EXPECT_EQ(toast.text, KXLocalizedString(QStringLiteral("Please choose a category")));
    EXPECT_EQ(toast.kind, QStringLiteral("error"));
    EXPECT_EQ(textOf(editor), QStringLiteral("Not lost"));
    EXPECT_TRUE(store->getAllReplysWithGroup(group).isEmpty());

    // An empty library: only "New category" is offered.
    postNotificationWithName(ReplyNotifications::kReplyGroupsChanged);
    ASSERT_EQ(editor->groupBtn()->count(), 1);
    EXPECT_EQ(editor->groupBtn()->itemText(0), QStringLiteral("New category"));
}

TEST_F(ReplyEditor, TheFirstGroupStandsInForOneTheStoreLacks) {
    const ReplyGroupModel first = addGroup(QStringLiteral("First"));
    const ReplyGroupModel second = addGroup(QStringLiteral("Second"));
    ReplyGroupModel missing;
    missing.ID = 999;
    ReplyGroupModel search;
    search.ID = -1;
    for (const std::optional<ReplyGroupModel> &group :
         {std::optional<ReplyGroupModel>(), std::optional(missing), std::optional(search)}) {
        ReplyAddViewController *editor = openEditor(group);
        EXPECT_EQ(editor->selectGroup()->ID, first.ID);
        editor->window()->close();
    }
    // Editing a reply whose group is gone: the first group, and saving moves it there.
    ReplyModel orphan = addReply(second, QStringLiteral("orphan"));
    orphan.groupId = 777;
    ASSERT_TRUE(store->editReply(orphan));
    ReplyAddViewController *editor = openEditor(*store->getReply(orphan.ID));
    EXPECT_EQ(editor->selectGroup()->ID, first.ID);
    click(editor->saveBtn());
    EXPECT_EQ(store->getReply(orphan.ID)->groupId, first.ID);
}

TEST_F(ReplyEditor, TheFontSizeFollowsTheStartOfTheTextAndAppliesToAllOfIt) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Sizes"));
    struct Case {
        double size;
        QString shown;
        double applied;
    };
    for (const Case &c : {Case{30, QStringLiteral("30"), 30}, Case{12.7, QStringLiteral("12"), 12.7},
                          Case{31, QStringLiteral("12"), 12}, Case{4, QStringLiteral("12"), 12}}) {
        AttributedText text;
        TextStyle start;
        start.fontSize = c.size;
        text.append(QStringLiteral("sized"), start);
        TextStyle other;
        other.fontSize = 9;
        text.append(QStringLiteral(" rest"), other);
        ASSERT_TRUE(store->addReplyWithTitle(QString(), text, {}, group));
        ReplyAddViewController *editor = openEditor(repliesOf(group).last());
        EXPECT_EQ(editor->fontSizeBtn()->currentText(), c.shown) << c.size;
        const AttributedText shown = editor->textView()->attributedText();
        EXPECT_EQ(shown.styleAt(0).fontSize, std::optional<double>(c.applied)) << c.size;
        EXPECT_EQ(shown.styleAt(7).fontSize, std::optional<double>(c.applied))
            << "one size for the whole text";
        editor->window()->close();
    }
    // Choosing a size applies it to everything, and it is stored.
    ReplyAddViewController *editor = openEditor(repliesOf(group).first());
    editor->fontSizeBtn()->setFocus();
    key(QStringLiteral("Up"));
    EXPECT_EQ(editor->fontSizeBtn()->currentText(), QStringLiteral("29"));
    click(editor->saveBtn());
    const AttributedText saved = repliesOf(group).first().content;
    EXPECT_EQ(saved.styleAt(0).fontSize, std::optional<double>(29));
    EXPECT_EQ(saved.styleAt(8).fontSize, std::optional<double>(29));
}

TEST_F(ReplyEditor, AttachedFilesAreCountedListedAndTakenOff) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Files"));
    const QString present = folder.filePath(QStringLiteral("price list.pdf"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QUrl missing = QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.txt")));
    ReplyAddViewController *editor = openEditor(group);
    EXPECT_FALSE(editor->fileCountLabel()->isVisible());
    editor->addFiles({QUrl::fromLocalFile(present), QUrl::fromLocalFile(present), missing});
    EXPECT_TRUE(editor->fileCountLabel()->isVisible());
    EXPECT_EQ(editor->fileCountLabel()->stringValue(), QStringLiteral("3"));
    EXPECT_EQ(editor->fileListBtn()->accessibleName(), QStringLiteral("Attached files"));

    click(editor->fileListBtn());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return editor->filesPopover() && editor->filesPopover()->isVisible(); }, 3000));
    auto *list = editor->filesPopover()->findChild<FilesEditViewController *>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->tableView()->count(), 3);
    const auto row = [&](int r) {
        return qobject_cast<FilesEditContentView *>(
            list->tableView()->itemWidget(list->tableView()->item(r)));
    };
    EXPECT_EQ(row(0)->pathLabel()->stringValue(), QStringLiteral("file://") + present) << "shown unescaped";
    EXPECT_TRUE(FilesEditContentView::isThere(row(0)->url()));
    EXPECT_FALSE(FilesEditContentView::isThere(row(2)->url())) << "shown in red";

    // The second of the two equal rows goes; the first stays.
    click(row(1)->delBtn());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->tableView()->count() == 2; }, 3000));
    EXPECT_EQ(editor->fileUrls(), (QList<QUrl>{QUrl::fromLocalFile(present), missing}));
    EXPECT_EQ(editor->fileCountLabel()->stringValue(), QStringLiteral("2"));

    // A click elsewhere closes the list; saving stores what is left.
    click(editor->textView());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->filesPopover(); }, 3000));
    click(editor->saveBtn());
    ASSERT_EQ(repliesOf(group).size(), 1);
    EXPECT_EQ(repliesOf(group).first().files, (QList<QUrl>{QUrl::fromLocalFile(present), missing}));
    EXPECT_FALSE(editor->fileCountLabel()->isVisible());
}

TEST_F(ReplyEditor, PicturesAndFilesComeThroughTheirPanels) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Panels"));
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QByteArray png = pngBytes(QColor(200, 20, 20), QSize(16, 12));
    const QString picture = write(QStringLiteral("red dot.png"), png);
    const QString fake = write(QStringLiteral("fake.png"), QByteArrayLiteral("not a picture"));
    const QString notes = write(QStringLiteral("notes.txt"), QByteArrayLiteral("notes"));
    ReplyAddViewController *editor = openEditor(group);
    click(editor->textView());
    type(QStringLiteral("ab"));
    key(QStringLiteral("Left"));

    click(editor->picBtn());
    ASSERT_NO_FATAL_FAILURE(confirmPanel(picture));
    // The panel's answer comes on the next turn of the loop.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !editor->textView()->attributedText().pictures().isEmpty(); }, 3000));
    AttributedText text = editor->textView()->attributedText();
    EXPECT_EQ(text.plainText(), QStringLiteral("a\uFFFCb"));
    ASSERT_EQ(text.pictures().size(), 1);
    EXPECT_EQ(text.pictures().first().bytes, png);
    EXPECT_EQ(text.pictures().first().fileName, QStringLiteral("red dot.png"));
    // Bytes that are no picture insert nothing.
    click(editor->picBtn());
    ASSERT_NO_FATAL_FAILURE(confirmPanel(fake));
    QTest::qWait(200); // kept fixed: what is shown is that nothing is inserted
    EXPECT_EQ(editor->textView()->attributedText(), text);

    click(editor->fileBtn());
    ASSERT_NO_FATAL_FAILURE(confirmPanel(QStringList{notes, picture}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->fileUrls().size() == 2; }, 3000));
    EXPECT_EQ(editor->fileCountLabel()->stringValue(), QStringLiteral("2"));
    click(editor->saveBtn());
    ASSERT_EQ(repliesOf(group).size(), 1);
    const ReplyModel saved = repliesOf(group).first();
    EXPECT_EQ(saved.content.pictures().first().bytes, png) << "stored as it came";
    QStringList files;
    for (const QUrl &url : saved.files) {
        files << url.toLocalFile();
    }
    files.sort();
    EXPECT_EQ(files, (QStringList{notes, picture}));
}

TEST_F(ReplyEditor, AFolderAddsEveryFileBeneathItAndOneThatCannotBeReadSaysSo) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Files"));
    const QString root = folder.filePath(QStringLiteral("docs"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/inner")));
    for (const QString &name : {QStringLiteral("/a.txt"), QStringLiteral("/inner/b.txt")}) {
        QFile file(root + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ReplyAddViewController *editor = openEditor(group);
    editor->addFiles({QUrl::fromLocalFile(root)});
    QStringList names;
    for (const QUrl &url : editor->fileUrls()) {
        names << QDir(root).relativeFilePath(url.toLocalFile());
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"a.txt", "inner/b.txt"}));

    // One that cannot be read (gone by the time it is read).
    editor->addFileFromFloderUrl(QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone"))));
    QWidget *alert = waitForAlert(editor->window());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(
        alertText(alert).contains(KXLocalizedString(QStringLiteral("Function need full disk access"))));
    pressAlertButton(alert, QStringLiteral("OK"));
    EXPECT_EQ(editor->fileUrls().size(), 2);
}

TEST_F(ReplyEditor, PictureOnlyControlsHaveNamesAndTheEmojiButtonExplainsWhenThereIsNoPicker) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Greetings"));
    ReplyAddViewController *editor = openEditor(group);
    for (const PlainButton *button :
         {editor->picBtn(), editor->emojiBtn(), editor->fileBtn(), editor->fileListBtn()}) {
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_FALSE(button->toolTip().isEmpty());
    }
    // This test desktop has no character picker.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());
    editor->emojiBtn()->click();
    qputenv("PATH", path);
    const Toast toast = waitForToast(editor->window());
    EXPECT_EQ(toast.text, KXLocalizedString(QStringLiteral("No character picker")));
    EXPECT_TRUE(editor->textView()->hasFocus());
}

} // namespace
} // namespace velmora::test
