// The group editor on the real desktop: adding, renaming, deleting and dragging groups into order, and
// staying current when the groups change elsewhere.
#include "ReplyWindowsFixture.h"
#include "StoreFixture.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "reply/ReplyNotifications.h"
#include "reply/editor/ReplyGroupContentView.h"
#include "reply/editor/ReplyGroupEditViewController.h"
#include "reply/editor/ReplyGroupReorder.h"
#include "reply/editor/ReplyGroupTableView.h"
#include "support/Windows.h"
#include "widgets/controls/PlainButton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace velmora::test {
namespace {

/// Counts the groups-changed posts while it lives.
class GroupPosts : public QObject {
public:
    GroupPosts() {
        addNotificationName(this, ReplyNotifications::kReplyGroupsChanged,
                            [this](const Notification &) { ++count; });
    }
    int count = 0;
};

class ReplyGroupEditor : public ReplyWindowsFixture {
protected:
    ReplyGroupEditViewController *open() {
        host.showReplyGroupManager();
        QWidget *window = host.replyGroupWC->window();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, 5000));
        window->move(40, 40);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window->pos() == QPoint(40, 40) && isPlaced(*window); }, 3000));
        catchUpWithServer();
        return host.replyGroupWC->contentViewController();
    }
    QPoint rowCentre(ReplyGroupEditViewController *editor, int row) {
        ReplyGroupTableView *table = editor->tableView();
        return table->viewport()->mapToGlobal(table->visualRect(table->model()->index(row, 0)).center());
    }
    QStringList names() const {
        QStringList list;
        for (const ReplyGroupModel &group : store->getReplyGroups()) {
            list << group.name;
        }
        return list;
    }
    void enter(ReplyGroupEditViewController *editor, const QString &name) {
        click(editor->textField());
        key(QStringLiteral("ctrl+a"));
        key(QStringLiteral("BackSpace"));
        type(name);
        click(editor->saveBtn());
    }
};

TEST_F(ReplyGroupEditor, NamesAreCheckedBeforeTheyAreStored) {
    ReplyGroupEditViewController *editor = open();
    EXPECT_EQ(editor->window()->windowTitle(), KXLocalizedString(QStringLiteral("Category manage")));
    EXPECT_EQ(editor->window()->size(), QSize(400, 500));
    struct Case {
        QString name;
        QString alert; // empty: stored
    };
    const QList<Case> cases = {
        {QString(), KXLocalizedString(QStringLiteral("Please input group name"))},
        {QStringLiteral("abcdefghijk"), KXLocalizedString(QStringLiteral("Group name up to 10 characters"))},
        {QStringLiteral("abcdefghij"), {}},
        {QStringLiteral("   "), {}},
        {QStringLiteral("Same"), {}},
        {QStringLiteral("Same"), {}},
    };
    QStringList stored;
    for (const Case &c : cases) {
        GroupPosts posts;
        enter(editor, c.name);
        if (c.alert.isEmpty()) {
            stored << c.name;
            EXPECT_EQ(posts.count, 1) << c.name.toStdString();
            EXPECT_TRUE(editor->textField()->text().isEmpty());
        } else {
            QWidget *alert = waitForAlert(editor->window());
            ASSERT_NE(alert, nullptr) << c.name.toStdString();
            EXPECT_TRUE(alertText(alert).contains(c.alert));
            pressAlertButton(alert, KXLocalizedString(QStringLiteral("OK")));
            EXPECT_EQ(posts.count, 0);
        }
        EXPECT_EQ(names(), stored);
    }
    EXPECT_EQ(editor->tableView()->count(), stored.size());
}

TEST_F(ReplyGroupEditor, ARowIsRenamedAndCancelLeavesRenamingThenCloses) {
    addGroup(QStringLiteral("First"));
    const ReplyGroupModel second = addGroup(QStringLiteral("Second"));
    ReplyGroupEditViewController *editor = open();
    EXPECT_EQ(editor->saveBtn()->text(), KXLocalizedString(QStringLiteral("Add")));
    click(rowCentre(editor, 1));
    ASSERT_TRUE(editor->selectGroup());
    EXPECT_EQ(editor->selectGroup()->ID, second.ID);
    EXPECT_EQ(editor->textField()->text(), QStringLiteral("Second"));
    EXPECT_EQ(editor->saveBtn()->text(), KXLocalizedString(QStringLiteral("Save")));
    EXPECT_TRUE(editor->rowView(1)->delBtn()->isVisible());
    EXPECT_FALSE(editor->rowView(0)->delBtn()->isVisible());

    enter(editor, QStringLiteral("Renamed"));
    EXPECT_EQ(names(), (QStringList{"First", "Renamed"}));
    EXPECT_EQ(store->getReplyGroups().last().sort, second.sort);
    EXPECT_FALSE(editor->selectGroup());
    EXPECT_EQ(editor->saveBtn()->text(), KXLocalizedString(QStringLiteral("Add")));

    click(rowCentre(editor, 0));
    ASSERT_TRUE(editor->selectGroup());
    click(editor->cancelBtn());
    EXPECT_FALSE(editor->selectGroup());
    EXPECT_TRUE(editor->textField()->text().isEmpty());
    EXPECT_TRUE(editor->window()->isVisible());
    click(editor->cancelBtn());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->window()->isVisible(); }, 3000));

    // Shown again: the entry state, whatever was under way.
    editor = open();
    click(rowCentre(editor, 0));
    editor->window()->close();
    editor = open();
    EXPECT_FALSE(editor->selectGroup());
    EXPECT_TRUE(editor->textField()->text().isEmpty());
}

TEST_F(ReplyGroupEditor, DeletingAGroupAsksAndTakesItsRepliesAlong) {
    const ReplyGroupModel keep = addGroup(QStringLiteral("Keep"));
    const ReplyGroupModel drop = addGroup(QStringLiteral("Drop"));
    addReply(keep, QStringLiteral("stays"));
    addReply(drop, QStringLiteral("goes"));
    addReply(drop, QStringLiteral("goes too"));
    ReplyGroupEditViewController *editor = open();
    click(rowCentre(editor, 1));
    GroupPosts posts;

    click(editor->rowView(1)->delBtn());
    QWidget *alert = waitForAlert(editor->window());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alertText(alert).contains(KXLocalizedString(QStringLiteral("Delete ground Tips"))));
    pressAlertButton(alert, KXLocalizedString(QStringLiteral("Cancel")));
    EXPECT_EQ(names(), (QStringList{"Keep", "Drop"}));

    click(editor->rowView(1)->delBtn());
    alert = waitForAlert(editor->window());
    ASSERT_NE(alert, nullptr);
    pressAlertButton(alert, KXLocalizedString(QStringLiteral("Sure")));
    EXPECT_EQ(names(), QStringList{"Keep"});
    EXPECT_TRUE(repliesOf(drop).isEmpty());
    EXPECT_EQ(repliesOf(keep).size(), 1);
    EXPECT_EQ(posts.count, 1);
    EXPECT_EQ(editor->tableView()->count(), 1);

    // A deletion the store refuses keeps the group, and says so.
    ASSERT_NO_FATAL_FAILURE(refuseWrites(true));
    editor->deleteGroup(keep);
    EXPECT_EQ(waitForToast(editor->window()).kind, QStringLiteral("error"));
    EXPECT_EQ(names(), QStringList{"Keep"});
    EXPECT_EQ(posts.count, 1);
}

TEST(ReplyGroupReorder, SortValuesAreRotatedBetweenTheTwoPlaces) {
    QList<ReplyGroupModel> rows;
    for (qint64 sort = 1; sort <= 4; ++sort) {
        rows.append(ReplyGroupModel{sort * 10, QStringLiteral("g%1").arg(sort), sort});
    }
    const auto sorts = [](const QList<ReplyGroupModel> &groups) {
        QList<qint64> list;
        for (const ReplyGroupModel &group : groups) {
            list << group.ID << group.sort;
        }
        return list;
    };
    // From the first to below the last: 4, 1, 2, 3 for the rows that held 1, 2, 3, 4.
    EXPECT_EQ(sorts(reorderedGroups(rows, 0, 4)), (QList<qint64>{10, 4, 20, 1, 30, 2, 40, 3}));
    // The last onto the top: it takes 1 and the others move down by one.
    EXPECT_EQ(sorts(reorderedGroups(rows, 3, 0)), (QList<qint64>{10, 2, 20, 3, 30, 4, 40, 1}));
    for (const auto &[from, to] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{-1, 0}, std::pair{0, 5}}) {
        EXPECT_TRUE(reorderedGroups(rows, from, to).isEmpty()) << from << " " << to;
    }
}

TEST_F(ReplyGroupEditor, DraggingARowPutsTheGroupsInOrder) {
    for (const QString &name :
         {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Four")}) {
        addGroup(name);
    }
    ReplyGroupEditViewController *editor = open();
    GroupPosts posts;
    // Just below itself: nothing changes, nothing is said.
    drag(rowCentre(editor, 1), rowCentre(editor, 1) + QPoint(0, 10));
    EXPECT_EQ(names(), (QStringList{"One", "Two", "Three", "Four"}));
    EXPECT_EQ(posts.count, 0);

    const QPoint belowLast = rowCentre(editor, 3) + QPoint(0, 12);
    drag(rowCentre(editor, 0), belowLast);
    ASSERT_TRUE(QTest::qWaitFor([&] { return names().last() == QLatin1String("One"); }, 3000));
    EXPECT_EQ(names(), (QStringList{"Two", "Three", "Four", "One"}));
    EXPECT_EQ(posts.count, 1);
    EXPECT_EQ(editor->dataArr(), store->getReplyGroups()) << "the list shows the stored order";
    EXPECT_EQ(editor->tableView()->count(), 4);

    // Refused by the store: the list shows what is stored, and no one is told of a change.
    ASSERT_NO_FATAL_FAILURE(refuseWrites(true));
    editor->moveRow(3, 0);
    EXPECT_EQ(names(), (QStringList{"Two", "Three", "Four", "One"}));
    EXPECT_EQ(editor->dataArr(), store->getReplyGroups());
    EXPECT_EQ(posts.count, 1);
}

TEST_F(ReplyGroupEditor, ChangesMadeElsewhereShowAndKeepWhatIsBeingTyped) {
    const ReplyGroupModel first = addGroup(QStringLiteral("First"));
    const ReplyGroupModel second = addGroup(QStringLiteral("Second"));
    ReplyGroupEditViewController *editor = open();
    click(rowCentre(editor, 1));
    click(editor->textField());
    key(QStringLiteral("End"));
    type(QStringLiteral(" 2"));

    // An import adds a group: it shows, the renaming goes on.
    ASSERT_TRUE(store->addReplyGroupWithName(QStringLiteral("Imported")));
    postNotificationWithName(ReplyNotifications::kReplyGroupsChanged);
    EXPECT_EQ(editor->tableView()->count(), 3);
    EXPECT_EQ(editor->textField()->text(), QStringLiteral("Second 2"));
    ASSERT_TRUE(editor->selectGroup());
    EXPECT_EQ(editor->selectGroup()->ID, second.ID);

    // The group being renamed goes (a restore, say): the text stays and is added as a new group.
    ASSERT_TRUE(store->deleteReplyGroup(second));
    postNotificationWithName(ReplyNotifications::kReplyGroupsChanged);
    EXPECT_FALSE(editor->selectGroup());
    EXPECT_EQ(editor->saveBtn()->text(), KXLocalizedString(QStringLiteral("Add")));
    EXPECT_EQ(editor->textField()->text(), QStringLiteral("Second 2"));
    click(editor->saveBtn());
    EXPECT_EQ(names(), (QStringList{"First", "Imported", "Second 2"}));
    static_cast<void>(first);
}

} // namespace
} // namespace velmora::test
