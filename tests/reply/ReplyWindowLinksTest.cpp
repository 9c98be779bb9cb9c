// The quick-reply window's ways into the editor and the manager, clicked on the real desktop.
#include "reply/manager/ReplyWindowLinks.h"

#include "QuickReplyFixture.h"
#include "platform/paste/PasteSequencer.h"
#include "reply/editor/ReplyAddViewController.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/manager/ReplyManagerViewController.h"
#include "reply/manager/ReplyManagerWindowController.h"
#include "reply/picker/ReplyContentView.h"
#include "reply/picker/ReplyHeadView.h"
#include "reply/picker/ReplyRowView.h"
#include "reply/picker/ReplyTableView.h"
#include "reply/picker/ReplyViewController.h"
#include "reply/picker/SearchField.h"
#include "support/RealPointer.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/text/AttributedTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace velmora::test {
namespace {

class QuickReplyLinks : public QuickReplyFixture {
protected:
    void SetUp() override {
        QuickReplyFixture::SetUp();
        engine = std::make_unique<BackupEngine>(UserLibrary{store.get(), nullptr});
    }
    void TearDown() override {
        for (ReplyAddViewController *editor : editors()) {
            delete editor->window();
        }
        QuickReplyFixture::TearDown();
    }
    void makeLinkedWindow() {
        makeWindow();
        links = ReplyWindowLinks::link(&content(), *store, *engine);
    }
    /// The editor windows on screen.
    static QList<ReplyAddViewController *> editors() {
        QList<ReplyAddViewController *> found;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() == QLatin1String("ReplyAddWindow")) {
                found << top->findChild<ReplyAddViewController *>();
            }
        }
        return found;
    }
    bool waitForEditors(qsizetype count) {
        return QTest::qWaitFor([&] { return editors().size() == count; }, 5000);
    }

    std::unique_ptr<BackupEngine> engine;
    ReplyWindowLinks *links = nullptr;
};

TEST_F(QuickReplyLinks, AddOpensAnEditorForTheGroupShownAndClosesTheWindow) {
    addGroup(QStringLiteral("First"), {QStringLiteral("one")});
    const ReplyGroupModel second = addGroup(QStringLiteral("Second"), {QStringLiteral("two")});
    makeLinkedWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    content().headView()->switchToNextGroup();
    ASSERT_EQ(content().currentGroup()->ID, second.ID);
    click(globalCentre(content().headView()->addBtn()));
    ASSERT_TRUE(waitForEditors(1));
    EXPECT_TRUE(waitClosed());
    EXPECT_FALSE(editors().first()->isEditing());
    EXPECT_EQ(editors().first()->selectGroup()->ID, second.ID);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editors().first()->window(), 5000));

    // While searching the window shows every group, which no reply belongs to: the editor takes the first.
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    click(globalCentre(content().headView()->searchField()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().headView()->isEditing(); }, 3000));
    keyboard.tap(32); // o
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().currentGroup()->ID < 0; }, 3000));
    click(globalCentre(content().headView()->addBtn()));
    ASSERT_TRUE(waitForEditors(2));
    for (ReplyAddViewController *editor : editors()) {
        EXPECT_GE(editor->selectGroup()->ID, 0);
    }
}

TEST_F(QuickReplyLinks, EditOpensTheSelectedReplyOrWithoutOneTheManager) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello"), QStringLiteral("Thanks")});
    makeLinkedWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    content().tableView()->selectRow(1);
    click(globalCentre(content().headView()->editBtn()));
    ASSERT_TRUE(waitForEditors(1));
    EXPECT_TRUE(waitClosed());
    ReplyAddViewController *editor = editors().first();
    EXPECT_TRUE(editor->isEditing());
    EXPECT_EQ(editor->textView()->attributedText().plainText(), QStringLiteral("Thanks"));

    // No selection: the manager, the same window each time.
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    content().tableView()->deselectAll();
    click(globalCentre(content().headView()->editBtn()));
    ASSERT_TRUE(links->managerWc());
    ReplyManagerWindowController *manager = links->managerWc();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(manager->window(), 5000));
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(editors().size(), 1);

    // Showing the quick-reply window closes the manager.
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !manager->window()->isVisible(); }, 3000));
    click(globalCentre(content().headView()->editBtn()));
    EXPECT_EQ(links->managerWc(), manager);
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager->window()->isVisible(); }, 3000));
    EXPECT_EQ(manager->contentViewController()->dataArr().size(), 2);
    EXPECT_EQ(ReplyWindowLinks::of(&content()), links);
    EXPECT_EQ(ReplyWindowLinks::link(&content(), *store, *engine), links) << "one set of links per window";
}

TEST_F(QuickReplyLinks, ACardsEditOpensItsReply) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello"), QStringLiteral("Thanks")});
    makeLinkedWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    ReplyRowView *row = content().tableView()->rowView(0);
    ASSERT_NE(row, nullptr);
    QMenu *menu = row->card()->menu();
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions().first()->trigger(); // "Edit"
    ASSERT_TRUE(waitForEditors(1));
    EXPECT_TRUE(waitClosed());
    EXPECT_EQ(editors().first()->editModel()->content.plainText(), QStringLiteral("Hello"));
    delete menu;
}

// While a card's menu is open its keys are its own: Esc closes only the menu, Down moves in it and Return
// runs its item, and nothing behind it moves, closes or pastes.
TEST_F(QuickReplyLinks, ACardsMenuKeepsItsKeys) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello"), QStringLiteral("Thanks")});
    makeLinkedWindow();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("the user's own"));
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    ReplyTableView *table = content().tableView();
    chord({Keycode::Down});
    ASSERT_EQ(table->selectedRow(), 0);
    const auto openMenu = [&]() -> QMenu * {
        click(rowCentre(1));
        if (!RealPointer::click(rowCentre(1), 3) ||
            !QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000)) {
            return nullptr;
        }
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    };
    // Every paste ends with the sequencer falling idle, whether it got through or was given up.
    const QSignalSpy pastes(&PasteSequencer::shared(), &PasteSequencer::idle);
    const auto nothingPasted = [&] {
        EXPECT_FALSE(PasteSequencer::shared().isBusy());
        EXPECT_EQ(pastes.count(), 0);
        EXPECT_TRUE(target->toPlainText().isEmpty());
        EXPECT_EQ(clipboard->text(), QStringLiteral("the user's own"));
    };

    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const qsizetype selected = table->selectedRow();
    chord({Keycode::Escape});
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
    QTest::qWait(200); // kept fixed: what is shown is that the window stays and nothing is pasted
    EXPECT_TRUE(controller->isVisible());
    EXPECT_EQ(table->selectedRow(), selected);
    nothingPasted();
    // The window has its keys back.
    chord({Keycode::Up});
    EXPECT_EQ(table->selectedRow(), 0);

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const qsizetype under = table->selectedRow();
    chord({Keycode::Down});
    EXPECT_EQ(menu->activeAction(), menu->actions().at(0));
    chord({Keycode::Down});
    EXPECT_EQ(menu->activeAction(), menu->actions().at(1));
    chord({Keycode::Up});
    EXPECT_EQ(menu->activeAction(), menu->actions().at(0)); // "Edit"
    EXPECT_EQ(table->selectedRow(), under);
    chord({Keycode::Return});
    EXPECT_FALSE(PasteSequencer::shared().isBusy());
    const bool edited = waitForEditors(1);
    EXPECT_TRUE(edited);
    EXPECT_TRUE(waitClosed());
    QTest::qWait(200); // kept fixed: what is shown is that nothing is pasted
    nothingPasted();
    if (edited) {
        EXPECT_EQ(editors().first()->editModel()->content.plainText(), QStringLiteral("Thanks"));
    }
}

} // namespace
} // namespace velmora::test
