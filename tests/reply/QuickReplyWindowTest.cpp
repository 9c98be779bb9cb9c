#include "QuickReplyFixture.h"
#include "platform/defaults/DefaultsStore.h"
#include "platform/paste/PasteSequencer.h"
#include "platform/workspace/Workspace.h"
#include "reply/picker/ReplyContentView.h"
#include "reply/picker/ReplyGroupButton.h"
#include "reply/picker/ReplyGroupsView.h"
#include "reply/picker/ReplyHeadView.h"
#include "reply/picker/ReplyRowView.h"
#include "reply/picker/ReplyTableView.h"
#include "reply/picker/ReplyViewController.h"
#include "reply/picker/SearchField.h"
#include "support/Processes.h"
#include "support/RealPointer.h"
#include "support/ScreenReaderBus.h"
#include "support/Windows.h"
#include "widgets/controls/PlainButton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <functional>
#include <tuple>

namespace velmora::test {
namespace {

class QuickReplyWindow : public QuickReplyFixture {};

QStringList numbered(const QString &stem, int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i) {
        texts.append(QStringLiteral("%1 %2").arg(stem).arg(i));
    }
    return texts;
}

void type(const QString &text) {
    ASSERT_EQ(runProcess(QStringLiteral("xdotool"),
                         {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text})
                  .exitCode,
              0);
    catchUpWithServer();
}

void setLayout(const QStringList &arguments) {
    ASSERT_EQ(runProcess(QStringLiteral("setxkbmap"), arguments).exitCode, 0);
}

TEST_F(QuickReplyWindow, ASearchListsMatchesFromEveryGroupAndClearingItGoesBack) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello"), QStringLiteral("needle in greetings")});
    addGroup(QStringLiteral("Support"), {QStringLiteral("a needle in support"), QStringLiteral("other")});
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    ReplyHeadView *head = content().headView();
    click(globalCentre(head->searchField()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return head->isEditing(); }, 3000));
    type(QStringLiteral("needle"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().searchTxt() == QLatin1String("needle"); }, 3000));
    const QList<ReplyGroupButton *> tabs = head->groupsView()->tabs();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs.first()->group().ID, -1);
    EXPECT_EQ(tabs.first()->group().name, QStringLiteral("Search"));
    EXPECT_EQ(tabs.first()->color(), ReplyGroupsView::palette().first());
    EXPECT_TRUE(tabs.first()->select());
    EXPECT_EQ(listedTexts(), (QStringList{"needle in greetings", "a needle in support"}));

    for (int i = 0; i < 6; ++i) {
        keyboard.tap(22); // BackSpace
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().searchTxt().isEmpty(); }, 3000));
    EXPECT_EQ(head->groupsView()->tabs().first()->group().name, QStringLiteral("Greetings"));
    EXPECT_EQ(content().currentGroup()->name, QStringLiteral("Greetings"));
    EXPECT_EQ(listedTexts(), (QStringList{"Hello", "needle in greetings"}));
}

// The digit modifier is Ctrl, as shipped, and so are the search field's editing chords: they stay the
// field's, while Ctrl with a digit still types a reply.
TEST_F(QuickReplyWindow, TheSearchFieldKeepsItsEditingChordsAndCtrlWithADigitStillPastes) {
    addGroup(QStringLiteral("Greetings"),
             {QStringLiteral("Hello"), QStringLiteral("an order"), QStringLiteral("the order is late")});
    makeWindow();
    host.settings.numberFlags = 0x40000;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("order"));
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    ReplyHeadView *head = content().headView();
    click(globalCentre(head->searchField()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return head->isEditing(); }, 3000));
    const auto searchIs = [&](const QString &text) {
        return QTest::qWaitFor([&] { return content().searchTxt() == text; }, 3000);
    };
    constexpr quint8 kA = 38, kV = 55, kX = 53, kZ = 52;
    chord({Keycode::Control, kV});
    ASSERT_TRUE(searchIs(QStringLiteral("order"))) << content().searchTxt().toStdString();
    EXPECT_EQ(listedTexts(), (QStringList{"an order", "the order is late"}));
    chord({Keycode::Control, kA});
    chord({Keycode::Control, kX});
    EXPECT_TRUE(searchIs(QString())) << content().searchTxt().toStdString();
    EXPECT_EQ(clipboard->text(), QStringLiteral("order"));
    chord({Keycode::Control, kZ});
    EXPECT_TRUE(searchIs(QStringLiteral("order"))) << content().searchTxt().toStdString();
    EXPECT_TRUE(controller->isVisible());
    EXPECT_TRUE(target->toPlainText().isEmpty());

    chord({Keycode::Control, Keycode::digit(2)});
    EXPECT_TRUE(waitForTarget(QStringLiteral("the order is late"))) << target->toPlainText().toStdString();
    EXPECT_TRUE(waitClosed());
}

// With Alt or Super as the digit modifier the search field has no use for its chords: held with it, the
// window's keys switch groups, move the selection and paste while the field is edited.
TEST_F(QuickReplyWindow, WithAltOrSuperForTheDigitsTheWindowsKeysWorkInTheSearchField) {
    addGroup(QStringLiteral("Greetings"),
             {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    addGroup(QStringLiteral("Support"), {QStringLiteral("support one")});
    constexpr quint8 kSuper = 133;
    for (const auto &[name, flags, modifier] :
         {std::tuple{"Alt", 0x80000, Keycode::Alt}, std::tuple{"Super", 0x100000, kSuper}}) {
        SCOPED_TRACE(name);
        host.settings.numberFlags = static_cast<quint64>(flags);
        target->clear();
        makeWindow();
        ASSERT_NO_FATAL_FAILURE(showQuickReply());
        ReplyHeadView *head = content().headView();
        ReplyTableView *table = content().tableView();
        click(globalCentre(head->searchField()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return head->isEditing(); }, 3000));
        const auto group = [&] { return content().currentGroup()->name; };

        chord({modifier, Keycode::Right});
        EXPECT_EQ(group(), QStringLiteral("Support"));
        chord({modifier, Keycode::Left});
        EXPECT_EQ(group(), QStringLiteral("Greetings"));
        if (modifier == kSuper) { // Alt-Tab is the window manager's
            chord({modifier, Keycode::Tab});
            EXPECT_EQ(group(), QStringLiteral("Support"));
            chord({modifier, Keycode::Left});
            EXPECT_EQ(group(), QStringLiteral("Greetings"));
        }
        chord({modifier, Keycode::Down});
        chord({modifier, Keycode::Down});
        chord({modifier, Keycode::Down});
        chord({modifier, Keycode::Up});
        EXPECT_EQ(table->selectedRow(), 1);
        // Without the modifier the keys are still the field's.
        chord({Keycode::Down});
        chord({Keycode::Right});
        EXPECT_EQ(table->selectedRow(), 1);
        EXPECT_EQ(group(), QStringLiteral("Greetings"));
        EXPECT_TRUE(head->isEditing());
        EXPECT_TRUE(target->toPlainText().isEmpty());

        chord({modifier, Keycode::Return});
        EXPECT_TRUE(waitForTarget(QStringLiteral("second"))) << target->toPlainText().toStdString();
        EXPECT_TRUE(waitClosed());
    }
}

TEST_F(QuickReplyWindow, PagesComeAsTheListIsScrolledAndAShowingStartsAgainAtTheTop) {
    addGroup(QStringLiteral("Many"), numbered(QStringLiteral("reply"), 250));
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    EXPECT_EQ(content().dataArr().size(), 100);
    const QPoint list = rowCentre(2);
    ASSERT_TRUE(RealPointer::moveTo(list));
    // The wheel, as a user turns it, down to the end of each page.
    for (int turn = 0; turn < 400 && content().dataArr().size() < 250; ++turn) {
        keyboard.click(list, 5);
        catchUpWithServer();
    }
    EXPECT_EQ(content().dataArr().size(), 250);
    EXPECT_EQ(content().page(), 3);
    QSet<qint64> ids;
    for (const ReplyModel &reply : content().dataArr()) {
        ids.insert(reply.ID);
    }
    EXPECT_EQ(ids.size(), 250);

    controller->close();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    EXPECT_EQ(content().dataArr().size(), 100);
    EXPECT_EQ(content().tableView()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(listedTexts().first(), QStringLiteral("reply 1"));
}

TEST_F(QuickReplyWindow, DigitKeysPasteWithTheirModifierWhateverTheLocksAndTheLayout) {
    addGroup(QStringLiteral("Greetings"), numbered(QStringLiteral("reply"), 9));
    makeWindow();
    struct Case {
        const char *name;
        quint64 numberFlags;
        QList<quint8> keys;
        QStringList layout;
        bool locks;
        QString expected; // empty: nothing is typed
    };
    const QList<Case> cases = {
        {"Control-3", 0x40000, {Keycode::Control, Keycode::digit(3)}, {}, false, "reply 3"},
        {"a plain 3 with Control set", 0x40000, {Keycode::digit(3)}, {}, false, ""},
        {"Control-2 with Caps Lock and Num Lock on",
         0x40000,
         {Keycode::Control, Keycode::digit(2)},
         {},
         true,
         "reply 2"},
        {"Shift-1, Shift still held", 0x20000, {Keycode::Shift, Keycode::digit(1)}, {}, false, "reply 1"},
        {"Option-4 under Dvorak",
         0x80000,
         {Keycode::Alt, Keycode::digit(4)},
         {"-layout", "us", "-variant", "dvorak"},
         false,
         "reply 4"},
        {"Control-5 under a Russian layout",
         0x40000,
         {Keycode::Control, Keycode::digit(5)},
         {"-layout", "ru"},
         false,
         "reply 5"},
        {"a plain 6 without a modifier set", 0, {Keycode::digit(6)}, {}, false, "reply 6"},
        {"Shift-6 without a modifier set", 0, {Keycode::Shift, Keycode::digit(6)}, {}, false, ""},
    };
    // Once the layout is set, the key right of M is tapped into the target until this process reads it in the
    // new layout (its own keymap is what turns the paste chord back into Control-V).
    const auto readsLayout = [&](const QString &letter) {
        target->activateWindow();
        return QTest::qWaitFor(
            [&] {
                target->clear();
                keyboard.tap(60);
                keyboard.sync();
                catchUpWithServer();
                return target->toPlainText() == letter;
            },
            10000);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.settings.numberFlags = c.numberFlags;
        if (!c.layout.isEmpty()) {
            setLayout(c.layout);
            ASSERT_TRUE(readsLayout(c.layout.contains(QLatin1String("dvorak")) ? QStringLiteral("v")
                                                                               : QStringLiteral("ю")));
        }
        target->clear();
        ASSERT_NO_FATAL_FAILURE(showQuickReply());
        if (c.locks) {
            chord({Keycode::CapsLock});
            chord({Keycode::NumLock});
        }
        // The modifiers stay down until the reply has arrived, as a user's fingers do.
        for (const quint8 key : c.keys) {
            keyboard.press(key);
        }
        keyboard.release(c.keys.last());
        if (c.expected.isEmpty()) {
            QTest::qWait(400); // kept fixed: what is shown is that nothing is pasted
            EXPECT_TRUE(controller->isVisible());
            EXPECT_TRUE(target->toPlainText().isEmpty());
        } else {
            EXPECT_TRUE(waitForTarget(c.expected)) << target->toPlainText().toStdString();
            EXPECT_TRUE(waitClosed());
        }
        for (qsizetype i = c.keys.size() - 2; i >= 0; --i) {
            keyboard.release(c.keys.at(i));
        }
        if (c.locks) {
            chord({Keycode::CapsLock});
            chord({Keycode::NumLock});
        }
        if (!c.layout.isEmpty()) {
            setLayout({"-layout", "us"});
            ASSERT_TRUE(readsLayout(QStringLiteral(".")));
        }
        controller->close();
    }
}

TEST_F(QuickReplyWindow, ArrowsTabAndReturnChooseAReply) {
    addGroup(QStringLiteral("Greetings"),
             {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    addGroup(QStringLiteral("Support"), {QStringLiteral("support one")});
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    ReplyTableView *table = content().tableView();
    chord({Keycode::Tab});
    EXPECT_EQ(content().currentGroup()->name, QStringLiteral("Support"));
    chord({Keycode::Right});
    EXPECT_EQ(content().currentGroup()->name, QStringLiteral("Greetings"));
    chord({Keycode::Left});
    EXPECT_EQ(content().currentGroup()->name, QStringLiteral("Support"));
    chord({Keycode::Left});
    EXPECT_EQ(content().currentGroup()->name, QStringLiteral("Greetings"));
    chord({Keycode::Down});
    EXPECT_EQ(table->selectedRow(), 0);
    chord({Keycode::Down});
    chord({Keycode::Down});
    chord({Keycode::Down});
    EXPECT_EQ(table->selectedRow(), 2);
    chord({Keycode::Up});
    EXPECT_EQ(table->selectedRow(), 1);
    chord({38}); // a letter: swallowed, nothing changes
    EXPECT_TRUE(controller->isVisible());
    EXPECT_EQ(table->selectedRow(), 1);
    // The Find chord puts the keyboard into the search field, and a click on the list takes it out again.
    chord({Keycode::Control, 41});
    EXPECT_TRUE(QTest::qWaitFor([&] { return content().headView()->isEditing(); }, 3000));
    click(rowCentre(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !content().headView()->isEditing(); }, 3000));
    chord({Keycode::Return});
    EXPECT_TRUE(waitForTarget(QStringLiteral("second")));
}

TEST_F(QuickReplyWindow, ADoubleClickPastesAndThePinKeepsTheWindowOpen) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("first"), QStringLiteral("second")});
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    PlainButton *pin = content().headView()->topBtn();
    click(globalCentre(pin));
    EXPECT_TRUE(host.pinned);
    EXPECT_TRUE(pin->isChecked());
    doubleClick(rowCentre(1));
    EXPECT_TRUE(waitForTarget(QStringLiteral("second")));
    QTest::qWait(200); // kept fixed: what is shown is that the pinned window does not close
    EXPECT_TRUE(controller->isVisible());

    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    click(globalCentre(pin));
    EXPECT_FALSE(host.pinned);
    target->clear();
    doubleClick(rowCentre(0));
    EXPECT_TRUE(waitForTarget(QStringLiteral("first")));
    EXPECT_TRUE(waitClosed());
}

TEST_F(QuickReplyWindow, CopyPutsTheReplyOnTheClipboardGivesTheKeyboardBackAndPostsNoKey) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("first"), QStringLiteral("copied reply")});
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    // Another window had the keyboard last, after the target: left to itself, the window manager would give
    // it back to that one.
    TargetEditor bystander(QStringLiteral("bystander"));
    bystander.move(960, 520);
    ASSERT_TRUE(showAndWait(bystander));
    bystander.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bystander, 5000));
    target->keys.clear();
    const ReplyRowView *row = content().tableView()->rowView(1);
    ASSERT_NE(row, nullptr);
    click(globalCentre(row->card()->copBtn()));
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::clipboard()->text() == QLatin1String("copied reply"); }, 5000));
    EXPECT_TRUE(waitClosed());
    // The user goes on typing where the quick-reply window was opened, as after a paste.
    const auto targetWindow = static_cast<quint32>(target->winId());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Workspace::shared().hasFocus(targetWindow); }, 5000));
    QTest::qWait(200); // kept fixed: what is shown is that no key is posted
    EXPECT_TRUE(target->keys.isEmpty());
    EXPECT_TRUE(target->toPlainText().isEmpty());
}

TEST_F(QuickReplyWindow, SendPastesIntoTheTargetAndThenPressesReturnThere) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("first"), QStringLiteral("sent reply")});
    makeWindow();
    // The user's clipboard holds text, HTML and a picture at once; all of it comes back.
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("the user's clipboard"));
    mime->setHtml(QStringLiteral("<b>the user's html</b>"));
    QImage image(QSize(6, 6), QImage::Format_ARGB32);
    image.fill(Qt::green);
    mime->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(mime);
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    const ReplyRowView *row = content().tableView()->rowView(1);
    ASSERT_NE(row, nullptr);
    click(globalCentre(row->card()->replyBtn()));
    EXPECT_TRUE(waitForTarget(QStringLiteral("sent reply\n")));
    ASSERT_FALSE(target->keys.isEmpty());
    EXPECT_EQ(target->keys.last().first, int(Qt::Key_Return));
    EXPECT_EQ(target->keys.last().second, Qt::NoModifier);
    const QClipboard *clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard->mimeData()->hasHtml(); }, 5000));
    EXPECT_EQ(clipboard->text(), QStringLiteral("the user's clipboard"));
    EXPECT_TRUE(clipboard->mimeData()->html().contains(QLatin1String("<b>the user's html</b>")));
    EXPECT_EQ(qvariant_cast<QImage>(clipboard->mimeData()->imageData()).pixelColor(2, 2), QColor(Qt::green));
}

TEST_F(QuickReplyWindow, ASecondPasteWaitsForTheFirstAndTheClipboardComesBackOnce) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("first "), QStringLiteral("second")});
    makeWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's clipboard"));
    host.pinned = true; // the window stays open beside the target
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    chord({Keycode::Control, Keycode::digit(1)});
    // The second pick comes while the first paste runs. Not by a second key: the first paste gives the target
    // the keyboard, so when that happens before the key arrives depends on the machine's load.
    ASSERT_TRUE(QTest::qWaitFor([] { return PasteSequencer::shared().isBusy(); }, 5000));
    content().pasteRow(1);
    EXPECT_TRUE(waitForTarget(QStringLiteral("first second"))) << target->toPlainText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::clipboard()->text() == QLatin1String("the user's clipboard"); }, 5000));
}

TEST_F(QuickReplyWindow, TheHeadBarsButtonsAskTheApplication) {
    const ReplyGroupModel greetings = addGroup(QStringLiteral("Greetings"), {QStringLiteral("first")});
    makeWindow();
    std::optional<std::optional<ReplyGroupModel>> added;
    std::optional<std::optional<ReplyModel>> edited;
    QObject::connect(&content(), &ReplyViewController::addReplyRequested,
                     [&](const std::optional<ReplyGroupModel> &group) { added = group; });
    QObject::connect(&content(), &ReplyViewController::editReplyRequested,
                     [&](const std::optional<ReplyModel> &reply) { edited = reply; });
    ReplyHeadView *head = content().headView();
    struct Case {
        const char *name;
        std::function<void()> act;
        std::function<bool()> done;
    };
    const QList<Case> cases = {
        {"add", [&] { click(globalCentre(head->addBtn())); },
         [&] { return added && *added && (*added)->ID == greetings.ID; }},
        {"edit without a selection", [&] { click(globalCentre(head->editBtn())); },
         [&] { return edited && !*edited; }},
        {"edit with a selection",
         [&] {
             chord({Keycode::Down});
             click(globalCentre(head->editBtn()));
         },
         [&] { return edited && *edited && (*edited)->content.plainText() == QLatin1String("first"); }},
        {"settings", [&] { click(globalCentre(head->settingBtn())); },
         [&] { return host.settingsShown == 1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        added.reset();
        edited.reset();
        ASSERT_NO_FATAL_FAILURE(showQuickReply());
        c.act();
        EXPECT_TRUE(QTest::qWaitFor(c.done, 3000));
        EXPECT_TRUE(waitClosed());
    }
}

TEST_F(QuickReplyWindow, ADeletedReplyLeavesTheList) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("first"), QStringLiteral("second")});
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    content().deleteReply(content().dataArr().first());
    EXPECT_EQ(listedTexts(), QStringList{"second"});
    const ReplyContentView *card = content().tableView()->rowView(0)->card();
    std::unique_ptr<QMenu> menu(const_cast<ReplyContentView *>(card)->menu());
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Edit"));
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("Delete"));
}

TEST_F(QuickReplyWindow, APasteIntoATargetThatClosedTypesNothingAnywhere) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("must not arrive")});
    makeWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's clipboard"));
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    {
        TargetEditor gone(QStringLiteral("gone"));
        ASSERT_TRUE(showAndWait(gone));
        host.target(gone);
    }
    target->keys.clear();
    controller->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window(), 5000));
    const ReplyRowView *row = content().tableView()->rowView(0);
    ASSERT_NE(row, nullptr);
    click(globalCentre(row->card()->replyBtn()));
    QTest::qWait(1500); // kept fixed: what is shown is that nothing is typed while the target is away
    EXPECT_TRUE(target->keys.isEmpty());
    EXPECT_TRUE(target->toPlainText().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::clipboard()->text() == QLatin1String("the user's clipboard"); }, 5000));
}

TEST_F(QuickReplyWindow, DraggingARowStoresTheNewOrder) {
    const ReplyGroupModel group = addGroup(QStringLiteral("Letters"), {"A", "B", "C", "D", "E"});
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    const auto stored = [&] {
        QStringList texts;
        for (const ReplyModel &reply : store->getReplysWithGroup(group, 1, {})) {
            texts.append(reply.content.plainText());
        }
        return texts;
    };
    // E onto the line between A and B.
    const QRect second = content().tableView()->rectOfRow(1);
    const QPoint between = content().tableView()->viewport()->mapToGlobal(QPoint(120, second.top() + 2));
    ASSERT_NO_FATAL_FAILURE(drag(rowCentre(4), between));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return stored() == QStringList{"A", "E", "B", "C", "D"};
        },
        5000))
        << stored().join(',').toStdString();
    EXPECT_EQ(listedTexts(), (QStringList{"A", "E", "B", "C", "D"}));
    EXPECT_EQ(content().tableView()->selectedRow(), 1);

    // A reorder the store refuses (a reply went behind the list's back): the list shows what is stored.
    const ReplyModel b = content().dataArr().at(2);
    ASSERT_TRUE(store->deleteReply(b));
    const QRect fourth = content().tableView()->rectOfRow(3);
    const QPoint above = content().tableView()->viewport()->mapToGlobal(QPoint(120, fourth.top() + 2));
    ASSERT_NO_FATAL_FAILURE(drag(rowCentre(0), above));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedTexts() == stored(); }, 5000))
        << listedTexts().join(',').toStdString();
    EXPECT_EQ(stored(), (QStringList{"A", "E", "C", "D"}));
}

TEST_F(QuickReplyWindow, AShowingListsWhatTheStoreHoldsThenEvenWithoutANotification) {
    // Each change is made while the window is off the screen, and tells nobody: the window keeps the rows it
    // read last and must still notice.
    struct Case {
        const char *name;
        std::function<void(KXCacheTools &, const ReplyGroupModel &)> change;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"edited here",
         [](KXCacheTools &tools, const ReplyGroupModel &group) {
             ReplyModel first = tools.getReplysWithGroup(group, 1, QString()).first();
             first.content = AttributedText(QStringLiteral("Hello again"));
             ASSERT_TRUE(tools.editReply(first));
         },
         {"Hello again", "Good morning"}},
        {"added through another connection to the file",
         [](KXCacheTools &tools, const ReplyGroupModel &group) {
             KXCacheTools other(tools.path());
             ASSERT_TRUE(
                 other.addReplyWithTitle(QString(), AttributedText(QStringLiteral("Good night")), {}, group));
         },
         {"Hello", "Good morning", "Good night"}},
        {"deleted here",
         [](KXCacheTools &tools, const ReplyGroupModel &group) {
             ASSERT_TRUE(tools.deleteReply(tools.getReplysWithGroup(group, 1, QString()).first()));
         },
         {"Good morning"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        controller.reset();
        store = std::make_unique<KXCacheTools>(folder.filePath(QStringLiteral("%1.sqlite").arg(c.name)));
        const ReplyGroupModel group =
            addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello"), QStringLiteral("Good morning")});
        makeWindow();
        ASSERT_NO_FATAL_FAILURE(showQuickReply());
        controller->close();
        ASSERT_TRUE(waitClosed());
        // Unchanged, a second showing has the same rows.
        ASSERT_NO_FATAL_FAILURE(showQuickReply());
        EXPECT_EQ(listedTexts(), (QStringList{"Hello", "Good morning"}));
        controller->close();
        ASSERT_TRUE(waitClosed());

        ASSERT_NO_FATAL_FAILURE(c.change(*store, group));
        ASSERT_NO_FATAL_FAILURE(showQuickReply());
        EXPECT_EQ(listedTexts(), c.expected);
        const ReplyRowView *first = content().tableView()->rowView(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->card()->model().content.plainText(), c.expected.first());
        controller->close();
        ASSERT_TRUE(waitClosed());
    }
}

TEST_F(QuickReplyWindow, TheWindowKeepsItsSizeAndStaysOffTheTaskBar) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("first")});
    makeWindow();
    EXPECT_EQ(controller->window()->size(), ReplyViewController::kMinimumSize);
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    controller->window()->resize(520, 330);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->window()->size() == QSize(520, 330); }, 3000));
    const std::optional<PlistValue::Dictionary> size =
        DefaultsStore::standard()->dictionary(ReplyViewController::kWindowSizeKey);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->value(QStringLiteral("width")).toReal(), 520.0);
    EXPECT_EQ(size->value(QStringLiteral("height")).toReal(), 330.0);
    const ProcessResult properties = runProcess(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(controller->window()->winId())});
    EXPECT_TRUE(properties.output.contains("_NET_WM_STATE_SKIP_TASKBAR")) << properties.output.toStdString();
    EXPECT_TRUE(properties.output.contains("_NET_WM_STATE_ABOVE")) << properties.output.toStdString();

    controller.reset();
    makeWindow();
    EXPECT_EQ(controller->window()->size(), QSize(520, 330));
}

TEST_F(QuickReplyWindow, TheFirstShowingHasTheFirstGroupsRowsAtOnce) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello"), QStringLiteral("Good morning")});
    addGroup(QStringLiteral("Support"), {QStringLiteral("Have you tried again?")});
    makeWindow();
    // Built while idle: the rows are there before any showing, with no wait.
    EXPECT_EQ(listedTexts(), (QStringList{"Hello", "Good morning"}));
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    const ReplyRowView *first = content().tableView()->rowView(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->card()->model().content.plainText(), QStringLiteral("Hello"));
    EXPECT_EQ(first->card()->sort(), QStringLiteral("⌃ + 1"));
}

// Closed with the pointer over a row and shown again away from it, the window highlights no row.
TEST_F(QuickReplyWindow, AHoverEndsWithTheShowing) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello"), QStringLiteral("Good morning")});
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    const ReplyRowView *row = content().tableView()->rowView(1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(RealPointer::moveTo(rowCentre(1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->isHovered(); }, 3000));
    controller->close();
    ASSERT_TRUE(waitClosed());
    ASSERT_TRUE(RealPointer::moveTo(controller->window()->frameGeometry().bottomRight() + QPoint(60, 60)));
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    QTest::qWait(200); // kept fixed: what is shown is that no hover is left over
    EXPECT_FALSE(row->isHovered());
}

TEST_F(QuickReplyWindow, EscClosesTheWindow) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello")});
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    chord({Keycode::Escape});
    EXPECT_TRUE(waitClosed());
    EXPECT_TRUE(target->keys.isEmpty());
}

// Under a screen reader Qt's bridge holds back each key and sends a copy of it: each key still counts once.
TEST_F(QuickReplyWindow, DISABLED_UnderAScreenReaderEachKeyCountsOnce) {
    addGroup(QStringLiteral("Greetings"),
             {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    addGroup(QStringLiteral("Support"), {QStringLiteral("support one")});
    addGroup(QStringLiteral("Sales"), {QStringLiteral("sales one")});
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    // Swallowed keys meet the bridge only when it sees them first, as it does once a screen reader starts.
    ASSERT_TRUE(bringBridgeToFront()) << "keys do not come as the bridge's copies";
    chord({Keycode::Tab});
    ASSERT_TRUE(catchUpWithBridge());
    EXPECT_EQ(content().currentGroup()->name, QStringLiteral("Support"));
    chord({Keycode::Left});
    ASSERT_TRUE(catchUpWithBridge());
    EXPECT_EQ(content().currentGroup()->name, QStringLiteral("Greetings"));
    chord({Keycode::Down});
    chord({Keycode::Down});
    ASSERT_TRUE(catchUpWithBridge());
    EXPECT_EQ(content().tableView()->selectedRow(), 1);
    chord({Keycode::Return});
    EXPECT_TRUE(waitForTarget(QStringLiteral("second")));
    ASSERT_TRUE(catchUpWithBridge());
    EXPECT_EQ(target->toPlainText(), QStringLiteral("second"));
}

TEST(QuickReplyUnderAScreenReader, EachKeyCountsOnce) {
    ScreenReaderBus reader;
    ASSERT_TRUE(reader.isListening());
    EXPECT_TRUE(
        reader.runChildTest(QStringLiteral("QuickReplyWindow.DISABLED_UnderAScreenReaderEachKeyCountsOnce")));
}

} // namespace
} // namespace velmora::test
