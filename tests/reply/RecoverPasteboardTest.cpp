#include "reply/insertion/ReplyInsertion.h"
#include "support/Processes.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::runProcess;

QByteArray fetch(const QString &target) {
    return runProcess(QStringLiteral("xclip"), {"-o", "-selection", "clipboard", "-t", target}).output;
}

class RecoverPasteboardTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasteboard.isValid()); }
    Pasteboard pasteboard;
};

TEST_F(RecoverPasteboardTest, PutsTheOneItemBackAndTheDataWinsOverTheString) {
    struct Case {
        QString type;
        std::optional<QString> string;
        std::optional<QByteArray> data;
        QString target;
        QByteArray expected;
    };
    const QList<Case> cases = {
        {"public.utf8-plain-text", QStringLiteral("Grüße"), std::nullopt, "UTF8_STRING", "Grüße"},
        {"public.utf8-plain-text", std::nullopt, QByteArray("raw text"), "text/plain", "raw text"},
        {"dyn.private-type", QStringLiteral("string"), QByteArray("data"), "dyn.private-type", "data"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " as " + c.target.toStdString());
        ASSERT_TRUE(pasteboard.write(PasteboardContent::fromText(QStringLiteral("before"))));
        ASSERT_TRUE(recoverSystemPasteboardItemWithType(c.type, c.string, c.data, pasteboard));
        EXPECT_EQ(fetch(c.target), c.expected);
        EXPECT_NE(fetch("UTF8_STRING"), "before") << "the old text stayed";
    }
}

TEST_F(RecoverPasteboardTest, AnItemWithNothingLeavesTheClipboardEmpty) {
    ASSERT_TRUE(pasteboard.write(PasteboardContent::fromText(QStringLiteral("before"))));
    ASSERT_TRUE(recoverSystemPasteboardItemWithType("public.utf8-plain-text", std::nullopt, std::nullopt,
                                                    pasteboard));
    EXPECT_TRUE(fetch("UTF8_STRING").isEmpty());
    EXPECT_FALSE(fetch("TARGETS").contains("UTF8_STRING"));
}

} // namespace
} // namespace velmora
