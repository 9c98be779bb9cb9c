// The editor, the group editor and the manager light and dark, photographed from the X server for a person to
// look at. Runs only when VELMORA_GALLERY names a folder for the pictures.
#include "ReplyWindowsFixture.h"
#include "reply/editor/ReplyAddViewController.h"
#include "reply/editor/ReplyGroupEditViewController.h"
#include "reply/editor/ReplyGroupTableView.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/manager/ReplyManagerViewController.h"
#include "reply/manager/ReplyManagerWindowController.h"
#include "reply/picker/ReplyTableView.h"
#include "support/Photographer.h"
#include "support/Pictures.h"
#include "widgets/controls/PlainButton.h"

#include <QTest>

namespace velmora::test {
namespace {

class ReplyWindowsGallery : public ReplyWindowsFixture {};

TEST_F(ReplyWindowsGallery, TheWindowsLightAndDark) {
    if (qEnvironmentVariable("VELMORA_GALLERY").isEmpty()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }
    Photographer photographer;

    const ReplyGroupModel greetings = addGroup(QStringLiteral("Greetings"));
    for (const QString &name :
         {QStringLiteral("Support"), QStringLiteral("Sales"), QStringLiteral("Shipping")}) {
        addGroup(name);
    }
    AttributedText text;
    TextStyle bold;
    bold.bold = true;
    bold.fontSize = 14;
    text.append(QStringLiteral("Directions"), bold);
    TextStyle plain;
    plain.fontSize = 14;
    text.append(QStringLiteral("\nTake the tram to the station, then walk past the bakery:\n"), plain);
    text.appendPicture(pngBytes(QColor(90, 197, 236), QSize(160, 90)), QStringLiteral("map.png"));
    text.append(QStringLiteral("\nSee you soon!"), plain);
    const QList<QUrl> files = {QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing price list.pdf"))),
                               QUrl::fromLocalFile(folder.path())};
    ASSERT_TRUE(store->addReplyWithTitle(QStringLiteral("How to find us"), text, files, greetings));
    for (const QString &reply : {QStringLiteral("Hi there! Thanks for reaching out — how can I help?"),
                                 QStringLiteral("Thank you for your order. It ships tomorrow."),
                                 QStringLiteral("I'll get back to you within the hour."),
                                 QStringLiteral("Have a lovely weekend!")}) {
        addReply(greetings, reply);
    }

    BackupEngine engine(UserLibrary{store, nullptr});
    ReplyManagerWindowController manager(*store, engine);
    manager.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(manager.window(), 5000));
    manager.window()->move(10, 30);
    manager.contentViewController()->tableView()->selectRow(1);

    host.showReplyGroupManager();
    QWidget *groups = host.replyGroupWC->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(groups, 5000));
    groups->move(540, 30);
    host.replyGroupWC->contentViewController()->tableView()->setCurrentRow(1);

    ReplyAddViewController *editor = openEditor(store->getAllReplysWithGroup(greetings).first());
    // Clear of the test's own input window, which stands in the middle of the screen.
    editor->window()->move(1040, 740);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return editor->window()->pos() == QPoint(1040, 740) && isPlaced(*editor->window()); }, 3000));
    editor->showFiles();

    photographer.photograph("reply-windows");
}

} // namespace
} // namespace velmora::test
