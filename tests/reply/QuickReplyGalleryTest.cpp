// The quick-reply window light and dark, photographed from the X server for a person to look at. Runs only
// when VELMORA_GALLERY names a folder for the pictures.
#include "QuickReplyFixture.h"
#include "reply/picker/ReplyTableView.h"
#include "reply/picker/ReplyViewController.h"
#include "support/Photographer.h"
#include "support/Pictures.h"
#include "support/RealPointer.h"

namespace velmora::test {
namespace {

class QuickReplyGallery : public QuickReplyFixture {};

TEST_F(QuickReplyGallery, TheWindowLightAndDark) {
    Photographer camera;
    if (!camera.wanted()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }

    ASSERT_TRUE(store->addReplyGroupWithName(QStringLiteral("Greetings")));
    const ReplyGroupModel greetings = store->getReplyGroups().last();
    AttributedText withPicture;
    withPicture.append(QStringLiteral("Here is where to find it: "));
    withPicture.appendPicture(pngBytes(QColor(90, 197, 236), QSize(40, 30)), QStringLiteral("map.png"));
    withPicture.append(QStringLiteral(" just past the station."));
    const QList<std::pair<QString, AttributedText>> replies = {
        {QStringLiteral("Hello"),
         AttributedText(QStringLiteral("Hi there! Thanks for reaching out — how can I help?"))},
        {QStringLiteral("Thanks"),
         AttributedText(QStringLiteral("Thank you for your order. It ships tomorrow."))},
        {QString(), AttributedText(QStringLiteral("I'll get back to you within the hour.\nBest regards"))},
        {QStringLiteral("Directions"), withPicture},
        {QStringLiteral("Price list"),
         AttributedText(QStringLiteral("Please find our current prices attached."))},
        {QString(), AttributedText(QStringLiteral("Have a lovely weekend!"))},
        {QStringLiteral("Follow-up"), AttributedText(QStringLiteral("Just checking in on my last message."))},
    };
    for (const auto &[title, text] : replies) {
        const QList<QUrl> files = title == QLatin1String("Price list")
                                      ? QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/prices.pdf"))}
                                      : QList<QUrl>{};
        ASSERT_TRUE(store->addReplyWithTitle(title, text, files, greetings));
    }
    for (const QString &name :
         {QStringLiteral("Support"), QStringLiteral("Sales"), QStringLiteral("Shipping"),
          QStringLiteral("Holidays"), QStringLiteral("Drafts")}) {
        ASSERT_TRUE(store->addReplyGroupWithName(name));
    }
    makeWindow();
    controller->window()->resize(460, 300);
    ASSERT_NO_FATAL_FAILURE(showQuickReply());
    content().tableView()->selectRow(1);
    ASSERT_TRUE(RealPointer::moveTo(rowCentre(3)));
    camera.photograph("quick-reply");
}

} // namespace
} // namespace velmora::test
