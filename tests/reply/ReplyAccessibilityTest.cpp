// What a screen reader finds in the reply windows, in English and in German: the group tabs and reply cards
// of the quick-reply window, the group editor's rows and the attached files, each with its role, its name
// and a press that does what a click does.
#include "QuickReplyFixture.h"
#include "ReplyWindowsFixture.h"
#include "foundation/localization/Localization.h"
#include "reply/editor/FilesEditViewController.h"
#include "reply/editor/ReplyGroupEditViewController.h"
#include "reply/editor/ReplyGroupTableView.h"
#include "reply/picker/KXTextInputField.h"
#include "reply/picker/ReplyContentView.h"
#include "reply/picker/ReplyHeadView.h"
#include "reply/picker/ReplyRowView.h"
#include "reply/picker/ReplyTableView.h"
#include "reply/picker/ReplyViewController.h"
#include "reply/picker/SearchField.h"
#include "support/AccessibleTree.h"
#include "support/FixedLanguage.h"
#include "support/Windows.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace velmora::test {
namespace {

const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("de")};

QString tr(const char *key) {
    return KXLocalizedString(QString::fromUtf8(key));
}

/// The element's widget, as the root of a search below it.
QWidget *widgetOf(QAccessibleInterface *element) {
    return element != nullptr ? qobject_cast<QWidget *>(element->object()) : nullptr;
}

class ReplyAccessibility : public QuickReplyFixture {
protected:
    /// "Support": a titled reply, then an untitled one of two lines.
    void addSupport() {
        const ReplyGroupModel support = addGroup(QStringLiteral("Support"), {});
        ASSERT_TRUE(store->addReplyWithTitle(QStringLiteral("Refund"),
                                             AttributedText(QStringLiteral("We refund within 14 days")), {},
                                             support));
        ASSERT_TRUE(store->addReplyWithTitle(QString(), AttributedText(QStringLiteral("Call us\nany time")),
                                             {}, support));
    }
    /// The window made anew, in the language now in force, and shown.
    void reopen() {
        controller.reset();
        makeWindow();
        ASSERT_NO_FATAL_FAILURE(showQuickReply());
    }
};

TEST_F(ReplyAccessibility, TheQuickReplyWindowsTabsAndCardsAreFoundNamedAndPressed) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello there")});
    ASSERT_NO_FATAL_FAILURE(addSupport());
    for (const QString &language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        const FixedLanguage fixed(language);
        ASSERT_NO_FATAL_FAILURE(reopen());
        QWidget *window = controller->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return listedTexts() == QStringList{"Hello there"}; }, 3000));
        const std::string tree = describeAccessibleTree(window).toStdString();

        EXPECT_NE(findAccessible(window, QAccessible::PageTabList, tr("Groups")), nullptr) << tree;
        QAccessibleInterface *list = findAccessible(window, QAccessible::List, tr("Replies"));
        ASSERT_NE(list, nullptr) << tree;
        if (language == QStringLiteral("de")) {
            EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Antworten"));
        }

        // A tab is pressed as it is clicked: its group's replies are listed, and it is the selected one.
        QAccessibleInterface *greetings =
            findAccessible(window, QAccessible::PageTab, QStringLiteral("Greetings"));
        QAccessibleInterface *tab = findAccessible(window, QAccessible::PageTab, QStringLiteral("Support"));
        ASSERT_NE(greetings, nullptr) << tree;
        ASSERT_NE(tab, nullptr) << tree;
        EXPECT_TRUE(greetings->state().selected);
        EXPECT_FALSE(tab->state().selected);
        ASSERT_TRUE(pressAccessible(tab));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return listedTexts() == QStringList{"We refund within 14 days", "Call us\nany time"};
            },
            3000));
        EXPECT_TRUE(tab->state().selected);
        EXPECT_FALSE(greetings->state().selected);

        // A card is named by its title, else by its text; pressed, its row is the selected one.
        QAccessibleInterface *titled =
            findAccessible(window, QAccessible::ListItem, QStringLiteral("Refund"));
        QAccessibleInterface *untitled =
            findAccessible(window, QAccessible::ListItem, QStringLiteral("Call us any time"));
        ASSERT_NE(titled, nullptr) << describeAccessibleTree(window).toStdString();
        ASSERT_NE(untitled, nullptr) << describeAccessibleTree(window).toStdString();
        EXPECT_EQ(titled->text(QAccessible::Description), QStringLiteral("We refund within 14 days"));
        EXPECT_EQ(content().tableView()->selectedRow(), -1);
        ASSERT_TRUE(pressAccessible(untitled));
        EXPECT_EQ(content().tableView()->selectedRow(), 1);
        EXPECT_TRUE(untitled->state().selected);
        EXPECT_FALSE(titled->state().selected);
        ASSERT_TRUE(pressAccessible(titled));
        EXPECT_EQ(content().tableView()->selectedRow(), 0);
        EXPECT_TRUE(titled->state().selected);

        // The card's own buttons are inside it, in the user's language.
        EXPECT_NE(findAccessible(widgetOf(titled), QAccessible::Button, tr("Send reply")), nullptr);
        QAccessibleInterface *copy =
            findAccessible(widgetOf(titled), QAccessible::Button, tr("Copy reply Only"));
        ASSERT_NE(copy, nullptr) << describeAccessibleTree(widgetOf(titled)).toStdString();
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(pressAccessible(copy));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return QGuiApplication::clipboard()->text() == QStringLiteral("We refund within 14 days");
            },
            3000));
        ASSERT_TRUE(waitClosed());
    }
}

TEST_F(ReplyAccessibility, EveryRowIsAnItemOfTheListWhereverTheListIsScrolled) {
    QStringList texts;
    for (int n = 1; n <= 30; ++n) {
        texts.append(QStringLiteral("Reply %1").arg(n));
    }
    addGroup(QStringLiteral("Many"), texts);
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedTexts().size() == 30; }, 3000));
    QWidget *window = controller->window();
    QAccessibleInterface *list = findAccessible(window, QAccessible::List, tr("Replies"));
    ASSERT_NE(list, nullptr) << describeAccessibleTree(window).toStdString();

    // A screen reader counts the rows ("26 of 30") from the list's items: all of them, the rows without a
    // card below the view included.
    ASSERT_EQ(list->childCount(), 30);
    ASSERT_EQ(content().tableView()->rowView(25), nullptr) << "row 26 is out of view";
    for (const int row : {1, 25}) {
        SCOPED_TRACE(row);
        QAccessibleInterface *item = list->child(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("Reply %1").arg(row + 1));
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), row);
        EXPECT_EQ(item->state().invisible, row == 25);
        EXPECT_FALSE(item->state().selected);
    }
    // The card in view is the item, with its buttons inside.
    EXPECT_EQ(widgetOf(list->child(1)), content().tableView()->rowView(1)->card());
    EXPECT_NE(findAccessible(widgetOf(list->child(1)), QAccessible::Button, tr("Send reply")), nullptr);
    // Pressed as clicked, a row out of view is selected too.
    ASSERT_TRUE(pressAccessible(list->child(25)));
    EXPECT_EQ(content().tableView()->selectedRow(), 25);
    EXPECT_TRUE(list->child(25)->state().selected);
}

TEST_F(ReplyAccessibility, KeysThatMoveTheSelectionOrTheGroupAreFocusMovesToTheReplyOrTheGroup) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello there"), QStringLiteral("Good morning")});
    ASSERT_NO_FATAL_FAILURE(addSupport());
    makeWindow();
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedTexts().size() == 2; }, 3000));

    // The keyboard stays on the list; what a screen reader speaks is the element that the focus moved to:
    // its name, then its description when that says something else.
    AccessibleEvents heard;
    const auto focusMoves = [&] {
        QStringList moves;
        for (const AccessibleEvents::Event &event : heard.events()) {
            if (event.type == QAccessible::Focus) {
                const bool described = !event.description.isEmpty() && event.description != event.name;
                moves.append(described ? event.name + QStringLiteral(". ") + event.description : event.name);
            }
        }
        return moves;
    };
    // Each key is one move: a screen reader would speak only the last of two that come at once, so a group
    // switch tells of the reply that stays selected in the new group with the group's tab.
    const struct {
        quint8 key;
        QString heard;
    } steps[] = {
        {Keycode::Right, "Support"}, // nothing selected yet: the group alone
        {Keycode::Left, "Greetings"},
        {Keycode::Down, "Hello there"},
        {Keycode::Down, "Good morning"},
        {Keycode::Tab, "Support. Call us any time"},
        // Titled replies by their titles, others by their text.
        {Keycode::Up, "Refund. We refund within 14 days"},
        {Keycode::Down, "Call us any time"},
        {Keycode::Left, "Greetings. Good morning"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.heard.toStdString());
        heard.clear();
        chord({step.key});
        EXPECT_TRUE(QTest::qWaitFor([&] { return focusMoves() == QStringList{step.heard}; }, 3000))
            << heard.describe().toStdString();
    }
    // Once the selection moves, a tab no longer tells of a reply it no longer has selected.
    chord({Keycode::Up});
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusMoves().endsWith(QStringLiteral("Hello there")); }, 3000));
    QAccessibleInterface *greetings =
        findAccessible(controller->window(), QAccessible::PageTab, QStringLiteral("Greetings"));
    ASSERT_NE(greetings, nullptr);
    EXPECT_FALSE(greetings->text(QAccessible::Description).contains(QStringLiteral("Good morning")));
}

TEST_F(ReplyAccessibility, FindPutsTheKeyboardIntoTheSearchFieldWhichIsHeardByItsName) {
    for (const QString &language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        const FixedLanguage fixed(language);
        ASSERT_NO_FATAL_FAILURE(reopen());
        QLineEdit *input = content().headView()->searchField()->inputField();
        ASSERT_FALSE(input->hasFocus());
        const AccessibleEvents heard;
        chord({Keycode::Control, Keycode::F});
        ASSERT_TRUE(QTest::qWaitFor([&] { return input->hasFocus(); }, 3000));
        // Whatever Qt says of the caret and the selection comes after the focus: a screen reader that hears
        // of the caret first reads the empty line and never the field's name.
        QStringList order;
        for (const AccessibleEvents::Event &event : heard.events()) {
            if (event.object == input) {
                order.append(event.type == QAccessible::Focus ? QStringLiteral("focus")
                                                              : QStringLiteral("text"));
                if (event.type == QAccessible::Focus) {
                    EXPECT_EQ(event.name, tr("Search"));
                }
            }
        }
        ASSERT_TRUE(order.contains(QStringLiteral("focus"))) << heard.describe().toStdString();
        const qsizetype firstText = order.indexOf(QStringLiteral("text"));
        EXPECT_TRUE(firstText == -1 || firstText > order.lastIndexOf(QStringLiteral("focus")))
            << heard.describe().toStdString();
        if (language == QStringLiteral("de")) {
            EXPECT_EQ(input->accessibleName(), QStringLiteral("Suchen"));
        }
    }
}

class ReplyEditorsAccessibility : public ReplyWindowsFixture {};

TEST_F(ReplyEditorsAccessibility, TheGroupEditorsRowsAndTheAttachedFilesAreListItemsWithTheirButtons) {
    addGroup(QStringLiteral("Family"));
    addGroup(QStringLiteral("Work"));
    const QString present = folder.filePath(QStringLiteral("price list.pdf"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QUrl missing = QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.txt")));

    for (const QString &language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        const FixedLanguage fixed(language);
        host.replyGroupWC.reset();
        host.showReplyGroupManager();
        QWidget *window = host.replyGroupWC->window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
        ReplyGroupEditViewController *editor = host.replyGroupWC->contentViewController();
        const std::string tree = describeAccessibleTree(window).toStdString();

        QAccessibleInterface *groups = findAccessible(window, QAccessible::List, tr("Groups"));
        ASSERT_NE(groups, nullptr) << tree;
        EXPECT_EQ(groups->childCount(), 2);
        QAccessibleInterface *work = findAccessible(window, QAccessible::ListItem, QStringLiteral("Work"));
        ASSERT_NE(work, nullptr) << tree;
        EXPECT_EQ(work->parent(), groups);
        EXPECT_EQ(groups->indexOfChild(work), 1);
        EXPECT_FALSE(work->state().selected);
        EXPECT_EQ(findAccessible(window, QAccessible::Button, tr("Delete category")), nullptr)
            << "only the selected row has its delete button";

        // Pressed as clicked: the row is selected and its name is up for renaming.
        ASSERT_TRUE(pressAccessible(work));
        EXPECT_TRUE(work->state().selected);
        EXPECT_EQ(editor->textField()->text(), QStringLiteral("Work"));
        QAccessibleInterface *remove =
            findAccessible(widgetOf(work), QAccessible::Button, tr("Delete category"));
        ASSERT_NE(remove, nullptr) << describeAccessibleTree(window).toStdString();
        ASSERT_TRUE(pressAccessible(remove));
        QWidget *alert = waitForAlert(window);
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(alertText(alert).contains(tr("Delete ground Tips")));
        pressAlertButton(alert, tr("Cancel"));
        EXPECT_EQ(store->getReplyGroups().size(), 2);
        window->close();

        // The attached files: named by the file, the address as the description, each with its button.
        FilesEditViewController files;
        QList<QUrl> changed;
        files.setFileChangedHandler([&](const QList<QUrl> &urls) { changed = urls; });
        files.setFilesArr({QUrl::fromLocalFile(present), missing});
        ASSERT_TRUE(showAndWait(files));
        const std::string filesTree = describeAccessibleTree(&files).toStdString();
        ASSERT_NE(findAccessible(&files, QAccessible::List, tr("Attached files")), nullptr) << filesTree;
        QAccessibleInterface *price =
            findAccessible(&files, QAccessible::ListItem, QStringLiteral("price list.pdf"));
        QAccessibleInterface *gone =
            findAccessible(&files, QAccessible::ListItem, QStringLiteral("gone.txt"));
        ASSERT_NE(price, nullptr) << filesTree;
        ASSERT_NE(gone, nullptr) << filesTree;
        EXPECT_EQ(price->text(QAccessible::Description), QStringLiteral("file://") + present);
        EXPECT_FALSE(pressAccessible(price)) << "a click on a file's row does nothing";
        QAccessibleInterface *drop = findAccessible(widgetOf(gone), QAccessible::Button, tr("Delete"));
        ASSERT_NE(drop, nullptr) << filesTree;
        ASSERT_TRUE(pressAccessible(drop));
        // Qt's press of a button is a click that comes a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return files.tableView()->count() == 1; }, 3000));
        EXPECT_EQ(changed, QList<QUrl>{QUrl::fromLocalFile(present)});
    }
}

} // namespace
} // namespace velmora::test
