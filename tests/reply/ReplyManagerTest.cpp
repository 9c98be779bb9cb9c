// The reply manager on the real desktop: paging, keys, editing and deleting from the cards, reordering
// without leaving another list behind, and the spreadsheet buttons.
#include "QuickReplyFixture.h"
#include "ReplyWindowsFixture.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "reply/ReplyNotifications.h"
#include "reply/editor/ReplyAddViewController.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/manager/ReplyManagerHeadView.h"
#include "reply/manager/ReplyManagerKeys.h"
#include "reply/manager/ReplyManagerViewController.h"
#include "reply/manager/ReplyManagerWindowController.h"
#include "reply/picker/ReplyContentView.h"
#include "reply/picker/ReplyGroupButton.h"
#include "reply/picker/ReplyGroupsView.h"
#include "reply/picker/ReplyReorder.h"
#include "reply/picker/ReplyRowView.h"
#include "reply/picker/ReplyTableView.h"
#include "reply/picker/ReplyViewController.h"
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/text/AttributedTextEdit.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace velmora::test {
namespace {

class ReplyManager : public ReplyWindowsFixture {
protected:
    void SetUp() override {
        ReplyWindowsFixture::SetUp();
        engine = std::make_unique<BackupEngine>(UserLibrary{store, nullptr});
    }
    void TearDown() override {
        manager.reset();
        ReplyWindowsFixture::TearDown();
    }
    /// The manager over the store, shown and active.
    ReplyManagerViewController *open() {
        manager = std::make_unique<ReplyManagerWindowController>(*store, *engine);
        manager->showWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(manager->window(), 5000));
        manager->window()->move(40, 40);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return manager->window()->pos() == QPoint(40, 40) && isPlaced(*manager->window()); },
            3000));
        catchUpWithServer();
        return manager->contentViewController();
    }
    QPoint rowCentre(qsizetype row) const {
        const ReplyTableView *table = manager->contentViewController()->tableView();
        return table->viewport()->mapToGlobal(table->rectOfRow(row).center() + QPoint(-60, 0));
    }
    QStringList listed() const {
        QStringList texts;
        for (const ReplyModel &reply : manager->contentViewController()->dataArr()) {
            texts << reply.content.plainText();
        }
        return texts;
    }
    QStringList stored(const ReplyGroupModel &group) const {
        QStringList texts;
        for (const ReplyModel &reply : repliesOf(group)) {
            texts << reply.content.plainText();
        }
        return texts;
    }
    /// The card of a selected row shows its edit and delete buttons.
    ReplyContentView *selectedCard(qsizetype row) {
        ReplyTableView *table = manager->contentViewController()->tableView();
        click(rowCentre(row));
        EXPECT_EQ(table->selectedRow(), row);
        ReplyRowView *view = table->rowView(row);
        return view ? view->card() : nullptr;
    }
    /// Window-modal replies of the manager's import question.
    void answerImportQuestion(const QString &button) {
        QWidget *alert = waitForAlert(manager->window());
        ASSERT_NE(alert, nullptr);
        pressAlertButton(alert, KXLocalizedString(button));
    }

    std::unique_ptr<BackupEngine> engine;
    std::unique_ptr<ReplyManagerWindowController> manager;
};

QStringList numbered(const QString &stem, int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i) {
        texts << QStringLiteral("%1 %2").arg(stem).arg(i);
    }
    return texts;
}

TEST_F(ReplyManager, PagesComeAsTheListIsScrolledAndADeletionStartsAgain) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Many"));
    for (const QString &text : numbered(QStringLiteral("reply"), 250)) {
        ASSERT_TRUE(store->addReplyWithTitle(QString(), AttributedText(text), {}, group));
    }
    ReplyManagerViewController *content = open();
    EXPECT_EQ(manager->window()->size(), QSize(500, 700));
    EXPECT_EQ(content->dataArr().size(), 100);
    const QPoint list = rowCentre(3);
    ASSERT_TRUE(RealPointer::moveTo(list));
    for (int expected : {200, 250}) {
        for (int turn = 0; turn < 400 && content->dataArr().size() < expected; ++turn) {
            keyboard.click(list, 5); // the wheel, turned down
            catchUpWithServer();
        }
        EXPECT_EQ(content->dataArr().size(), expected);
    }
    for (int turn = 0; turn < 50; ++turn) {
        keyboard.click(list, 5);
        catchUpWithServer();
    }
    EXPECT_EQ(content->dataArr().size(), 250) << "nothing beyond the last page";

    content->tableView()->scrollRowToVisible(240);
    ASSERT_TRUE(QTest::qWaitFor([&] { return content->tableView()->rowView(240) != nullptr; }, 5000));
    ReplyTableView *table = content->tableView();
    const qsizetype row = 240;
    table->selectRow(row);
    ReplyRowView *view = table->rowView(row);
    ASSERT_NE(view, nullptr);
    click(view->card()->delBtn());
    EXPECT_EQ(repliesOf(group).size(), 249);
    EXPECT_EQ(content->dataArr().size(), 100) << "the first page again";
    EXPECT_EQ(content->page(), 1);
    EXPECT_FALSE(stored(group).contains(QStringLiteral("reply 241")));
}

TEST(ReplyManagerKeys, ArrowsTabAndChordsDoWhatTheySay) {
    using Kind = ReplyManagerKeyAction::Kind;
    const auto key = [](quint16 code, quint64 flags = 0) {
        InputEvent event;
        event.keyCode = code;
        event.modifierFlags = flags;
        return event;
    };
    struct Case {
        InputEvent event;
        qsizetype rows;
        qsizetype selected;
        ReplyManagerKeyAction action;
    };
    const QList<Case> cases = {
        {key(VirtualKey::Tab), 3, -1, {Kind::NextGroup}},
        {key(VirtualKey::RightArrow), 3, -1, {Kind::NextGroup}},
        {key(VirtualKey::LeftArrow), 3, -1, {Kind::PreviousGroup}},
        {key(VirtualKey::Tab, 0x20000), 3, -1, {Kind::PassOn}},    // Shift-Tab
        {key(VirtualKey::W, 0x40000), 3, -1, {Kind::PassOn}},      // Ctrl-W
        {key(VirtualKey::Tab, 0x10000), 3, -1, {Kind::NextGroup}}, // Caps Lock is no modifier
        {key(VirtualKey::DownArrow), 0, -1, {Kind::Swallow}},
        {key(VirtualKey::DownArrow), 3, -1, {Kind::Select, 0}},
        {key(VirtualKey::DownArrow), 3, 1, {Kind::Select, 2}},
        {key(VirtualKey::DownArrow), 3, 2, {Kind::Select, 2}},
        {key(VirtualKey::UpArrow), 3, -1, {Kind::Select, 0}},
        {key(VirtualKey::UpArrow), 3, 0, {Kind::Select, 0}},
        {key(VirtualKey::UpArrow), 3, 2, {Kind::Select, 1}},
        {key(VirtualKey::A), 3, 0, {Kind::Swallow}},
        {key(VirtualKey::Return), 3, 0, {Kind::Swallow}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(replyManagerKeyAction(c.event, c.rows, c.selected), c.action)
            << c.event.keyCode << " " << c.rows << " " << c.selected;
    }
}

TEST_F(ReplyManager, KeysOfTheWindowSwitchGroupsAndMoveTheSelection) {
    const ReplyGroupModel first = addGroup(QStringLiteral("First"));
    const ReplyGroupModel second = addGroup(QStringLiteral("Second"));
    addReply(first, QStringLiteral("a"));
    addReply(first, QStringLiteral("b"));
    ReplyManagerViewController *content = open();
    EXPECT_EQ(content->currentGroup()->ID, first.ID);
    chord({Keycode::Down});
    chord({Keycode::Down});
    chord({Keycode::Down});
    EXPECT_EQ(content->tableView()->selectedRow(), 1) << "not beyond the last row";
    chord({Keycode::Shift, Keycode::Tab});
    EXPECT_EQ(content->currentGroup()->ID, first.ID) << "a chord goes on to the window";
    chord({Keycode::Tab});
    EXPECT_EQ(content->currentGroup()->ID, second.ID);
    chord({Keycode::Down});
    EXPECT_EQ(content->tableView()->selectedRow(), -1) << "an empty list has nothing to select";
    chord({Keycode::Left});
    EXPECT_EQ(content->currentGroup()->ID, first.ID);
}

TEST_F(ReplyManager, CardsOpenTheirEditorAndTheAddButtonOneForTheGroupShown) {
    addGroup(QStringLiteral("First"));
    const ReplyGroupModel second = addGroup(QStringLiteral("Second"));
    const ReplyModel reply = addReply(second, QStringLiteral("to edit"));
    ReplyManagerViewController *content = open();
    EXPECT_FALSE(content->headView()->editBtn()->accessibleName().isEmpty());
    click(content->headView()->editBtn());
    EXPECT_EQ(host.groupManagerShown, 1);
    manager->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(manager->window(), 5000));
    chord({Keycode::Tab});
    ASSERT_EQ(content->currentGroup()->ID, second.ID);

    const auto editors = [] {
        QList<ReplyAddViewController *> found;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() == QLatin1String("ReplyAddWindow")) {
                found << top->findChild<ReplyAddViewController *>();
            }
        }
        return found;
    };
    ReplyContentView *card = selectedCard(0);
    ASSERT_NE(card, nullptr);
    click(card->editBtn());
    ASSERT_TRUE(QTest::qWaitFor([&] { return editors().size() == 1; }, 3000));
    EXPECT_TRUE(editors().first()->isEditing());
    EXPECT_EQ(editors().first()->editModel()->ID, reply.ID);
    EXPECT_EQ(editors().first()->textView()->attributedText().plainText(), QStringLiteral("to edit"));

    manager->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(manager->window(), 5000));
    click(content->addBtn());
    ASSERT_TRUE(QTest::qWaitFor([&] { return editors().size() == 2; }, 3000));
    ReplyAddViewController *adding = editors().first()->isEditing() ? editors().last() : editors().first();
    EXPECT_FALSE(adding->isEditing());
    EXPECT_EQ(adding->selectGroup()->ID, second.ID);
    for (ReplyAddViewController *editor : editors()) {
        windows << editor->window();
    }

    // An editor's save reloads the list, hidden or not.
    manager->close();
    ReplyModel changed = reply;
    changed.content = AttributedText(QStringLiteral("edited"));
    ASSERT_TRUE(store->editReply(changed));
    postNotificationWithName(ReplyNotifications::kReplyChanged);
    EXPECT_EQ(listed(), QStringList{"edited"});
}

// Mended: a reorder in one list left the other with ids that now belonged to other replies, where Delete then
// removed the wrong reply; a reorder the store refused showed an order that was not stored.
TEST_F(ReplyManager, AReorderReachesTheOtherListSoItsDeleteRemovesTheRightReply) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Order"));
    QList<ReplyModel> made;
    for (const QString &text : numbered(QStringLiteral("r"), 12)) {
        made << addReply(group, text);
    }
    // Rows 5, 9 and 12 are left, holding A, B and C.
    for (const ReplyModel &reply : made) {
        if (reply.ID != 5 && reply.ID != 9 && reply.ID != 12) {
            ASSERT_TRUE(store->deleteReply(reply));
        }
    }
    const QStringList abc = {"A", "B", "C"};
    for (qsizetype i = 0; i < 3; ++i) {
        ReplyModel reply = repliesOf(group).at(i);
        reply.content = AttributedText(abc.at(i));
        ASSERT_TRUE(store->editReply(reply));
    }
    ReplyViewController quickReply(*store);
    ReplyManagerViewController *content = open();
    ASSERT_EQ(listed(), abc);

    // The first row dragged below the last: A now lives in row 12, B in 5, C in 9.
    drag(rowCentre(0), rowCentre(2) + QPoint(0, 12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored(group) == QStringList({"B", "C", "A"}); }, 3000));
    EXPECT_EQ(repliesOf(group).at(2).ID, 12);
    EXPECT_EQ(listed(), (QStringList{"B", "C", "A"}));
    QStringList quick;
    for (const ReplyModel &reply : quickReply.dataArr()) {
        quick << reply.content.plainText();
    }
    EXPECT_EQ(quick, (QStringList{"B", "C", "A"})) << "the quick-reply list read the new order";
    quickReply.deleteReply(quickReply.dataArr().at(2));
    EXPECT_EQ(stored(group), (QStringList{"B", "C"})) << "A is gone, and only A";
    EXPECT_EQ(listed(), (QStringList{"B", "C"}));

    // And the other way: a reorder in the quick-reply list reaches the manager.
    quickReply.moveRow(1, 0);
    EXPECT_EQ(stored(group), (QStringList{"C", "B"}));
    EXPECT_EQ(listed(), (QStringList{"C", "B"}));

    // Refused: the manager shows the stored order.
    ASSERT_NO_FATAL_FAILURE(refuseWrites(true));
    content->moveRow(0, 2);
    EXPECT_EQ(listed(), (QStringList{"C", "B"}));
    ASSERT_NO_FATAL_FAILURE(refuseWrites(false));
    // Dropped just below itself: nothing changes.
    content->moveRow(0, 1);
    EXPECT_EQ(stored(group), (QStringList{"C", "B"}));
}

TEST_F(ReplyManager, ADeleteFromAListLeftBehindRemovesTheReplyItShowed) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Behind"));
    addReply(group, QStringLiteral("A"));
    addReply(group, QStringLiteral("B"));
    ReplyManagerViewController *content = open();
    // The rows change under the list with nobody told (a program that does not announce its changes).
    ASSERT_TRUE(store->editReplys(reorderedReplies(repliesOf(group), 0, 2)));
    ASSERT_EQ(stored(group), (QStringList{"B", "A"}));
    ASSERT_EQ(listed(), (QStringList{"A", "B"}));
    ReplyContentView *card = selectedCard(0);
    ASSERT_NE(card, nullptr);
    click(card->delBtn());
    EXPECT_EQ(stored(group), QStringList{"B"});
    EXPECT_EQ(listed(), QStringList{"B"});

    // A reply that no row holds any more is not looked for elsewhere: nothing goes, and the list catches up.
    ReplyModel gone = content->dataArr().first();
    ASSERT_TRUE(store->deleteReply(gone));
    addReply(group, QStringLiteral("C"));
    content->deleteReply(gone);
    EXPECT_EQ(stored(group), QStringList{"C"});
    EXPECT_EQ(listed(), QStringList{"C"});
}

TEST_F(ReplyManager, AChangeOfTheGroupsShowsTheFirstGroupAgain) {
    const ReplyGroupModel first = addGroup(QStringLiteral("First"));
    const ReplyGroupModel second = addGroup(QStringLiteral("Second"));
    addReply(first, QStringLiteral("in first"));
    addReply(second, QStringLiteral("in second"));
    ReplyManagerViewController *content = open();
    chord({Keycode::Tab});
    ASSERT_EQ(listed(), QStringList{"in second"});
    ReplyGroupModel renamed = second;
    renamed.name = QStringLiteral("Renamed");
    ASSERT_TRUE(store->editReplyGroup(renamed));
    postNotificationWithName(ReplyNotifications::kReplyGroupsChanged);
    EXPECT_EQ(content->currentGroup()->ID, first.ID);
    EXPECT_EQ(listed(), QStringList{"in first"});
    EXPECT_EQ(content->headView()->groupsView()->tabs().last()->group().name, QStringLiteral("Renamed"));
}

TEST_F(ReplyManager, SpreadsheetsGoOutAndComeInThroughTheButtons) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Sheet"));
    addReply(group, QStringLiteral("007"), QStringLiteral("=1+1"));
    addReply(group, QStringLiteral("中文 😀\nline two"));
    ReplyManagerViewController *content = open();
    const QString out = folder.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));

    click(content->exportBtn());
    ASSERT_NO_FATAL_FAILURE(confirmPanel(out));
    Toast toast = waitForToast(manager->window(), 10000);
    EXPECT_EQ(toast.text, KXLocalizedString(QStringLiteral("Export Complete")));
    EXPECT_EQ(toast.kind, QStringLiteral("success"));
    const QStringList written = QDir(out).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(written.size(), 1);
    waitForToastsGone(manager->window());

    click(content->importBtn());
    ASSERT_NO_FATAL_FAILURE(answerImportQuestion(QStringLiteral("Download template")));
    ASSERT_NO_FATAL_FAILURE(confirmPanel(out));
    EXPECT_EQ(waitForToast(manager->window(), 10000).text,
              KXLocalizedString(QStringLiteral("Download Complete")));
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/Velmora_template.xlsx")));
    waitForToastsGone(manager->window());

    click(content->importBtn());
    ASSERT_NO_FATAL_FAILURE(answerImportQuestion(QStringLiteral("Direct import")));
    ASSERT_NO_FATAL_FAILURE(confirmPanel(out + QLatin1Char('/') + written.first()));
    EXPECT_EQ(waitForToast(manager->window(), 10000).text,
              KXLocalizedString(QStringLiteral("Import Complete")));
    EXPECT_EQ(stored(group), (QStringList{"007", "中文 😀\nline two", "007", "中文 😀\nline two"}));
    EXPECT_EQ(listed(), stored(group)) << "the list read the imported replies";
    EXPECT_EQ(repliesOf(group).at(2).title, std::optional<QString>(QStringLiteral("=1+1")));
    waitForToastsGone(manager->window());

    // A file that is no workbook: the importer's own message, as an error, and nothing changes.
    const QString bad = out + QStringLiteral("/bad.xlsx");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no zip at all");
    file.close();
    click(content->importBtn());
    ASSERT_NO_FATAL_FAILURE(answerImportQuestion(QStringLiteral("Direct import")));
    ASSERT_NO_FATAL_FAILURE(confirmPanel(bad));
    toast = waitForToast(manager->window(), 10000);
    EXPECT_EQ(toast.text, KXLocalizedString(QStringLiteral("Open file failed")));
    EXPECT_EQ(toast.kind, QStringLiteral("error"));
    EXPECT_EQ(repliesOf(group).size(), 4);

    // Cancel asks nothing further.
    waitForToastsGone(manager->window());
    click(content->importBtn());
    ASSERT_NO_FATAL_FAILURE(answerImportQuestion(QStringLiteral("Cancel")));
    QTest::qWait(200); // kept fixed: what is shown is that no file panel opens
    for (QWidget *top : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<QFileDialog *>(top) && top->isVisible());
    }
}

} // namespace
} // namespace velmora::test
