// What a screen reader finds in the reply windows, in English and in German: the group tabs and reply cards
// of the quick-reply window, the group editor's rows and the attached files, each with its role, its name
// and a press that does what a click does.
#include "QuickReplyFixture.h"
#include "ReplyWindowsFixture.h"
#include "foundation/localization/Localization.h"
#include "reply/editor/FilesEditViewController.h"
#include "reply/editor/ReplyGroupEditViewController.h"
#include "reply/editor/ReplyGroupTableView.h"
#include "reply/picker/ReplyTableView.h"
#include "reply/picker/ReplyViewController.h"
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

class ReplyAccessibility : public QuickReplyFixture {};

TEST_F(ReplyAccessibility, TheQuickReplyWindowsTabsAndCardsAreFoundNamedAndPressed) {
    addGroup(QStringLiteral("Greetings"), {QStringLiteral("Hello there")});
    const ReplyGroupModel support = addGroup(QStringLiteral("Support"), {});
    ASSERT_TRUE(store->addReplyWithTitle(
        QStringLiteral("Refund"), AttributedText(QStringLiteral("We refund within 14 days")), {}, support));
    ASSERT_TRUE(store->addReplyWithTitle(QString(), AttributedText(QStringLiteral("Call us\nany time")), {},
                                         support));
    for (const QString &language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        const FixedLanguage fixed(language);
        controller.reset();
        makeWindow();
        ASSERT_NO_FATAL_FAILURE(showQuickReply());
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
