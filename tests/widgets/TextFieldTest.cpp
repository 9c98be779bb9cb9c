// Input fields typed into from the desktop: the filter by pattern, handlers that hear the user's edits only,
// the beginning and end of editing, the password field, and text centred in a tall frame.
#include "support/Windows.h"
#include "widgets/fields/KXTextField.h"
#include "widgets/fields/TextFieldFilter.h"
#include "widgets/input/ModifierFlags.h"
#include "widgets/input/PostKeyboardEvent.h"

#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace velmora;

namespace {

// Stored key codes.
constexpr quint16 kA = 0;
constexpr quint16 kV = 9;
constexpr quint16 kOne = 18;
constexpr quint16 kTwo = 19;
constexpr quint16 kReturn = 36;
constexpr quint16 kTab = 48;

/// Two fields on a shown window; the first has the focus.
struct Fields : ::testing::Test {
    void SetUp() override {
        window.resize(320, 120);
        plain = new KXTextField(&window);
        plain->setGeometry(10, 10, 300, 40);
        other = new KXTextField(&window);
        other->setGeometry(10, 60, 300, 40);
        plain->setBeginEditHandler([this] { ++begins; });
        plain->setChangedHandler([this](const QString &text) { changes << text; });
        plain->setEndEditHandler([this](const QString &text) { ends << text; });
        ASSERT_TRUE(test::showAndWait(window));
        plain->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return plain->hasFocus(); }));
    }
    bool type(quint16 key, quint64 flags = 0) {
        const qsizetype before = changes.size();
        return postKeyboardEvent(key, flags) && QTest::qWaitFor([&] { return changes.size() > before; });
    }

    // Before the window: closing it ends the edit, and the handlers note that.
    int begins = 0;
    QStringList changes;
    QStringList ends;
    QWidget window;
    KXTextField *plain = nullptr;
    KXTextField *other = nullptr;
};

} // namespace

TEST(TextFieldFilter, KeepsTheCharactersThePatternFindsSomethingIn) {
    struct Case {
        const char *name;
        QString text;
        QString pattern;
        std::optional<QString> kept;
    };
    const Case cases[] = {
        {"digits", QStringLiteral("12ab34"), QStringLiteral("[0-9]"), QStringLiteral("1234")},
        {"an empty match counts", QStringLiteral("12ab34"), QStringLiteral("[0-9]*"),
         QStringLiteral("12ab34")},
        {"a pattern that does not compile", QStringLiteral("12ab"), QStringLiteral("[0-9"), std::nullopt},
        {"an emoji sequence is one character", QStringLiteral("a\U0001F44D\U0001F3FDb"),
         QStringLiteral("\\p{L}"), QStringLiteral("ab")},
        {"a letter keeps its mark", QStringLiteral("e\u0301!"), QStringLiteral("\\p{L}"),
         QStringLiteral("e\u0301")},
        {"nothing left", QStringLiteral("abc"), QStringLiteral("[0-9]"), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(filteredText(c.text, c.pattern), c.kept) << c.name;
    }
}

// The stated behaviour: the change handler fires on the user's edits only.
TEST_F(Fields, TheUserEditsAreFilteredAndHeardAndCodeIsNot) {
    EXPECT_EQ(begins, 1);
    plain->setMatchesRegexString(QStringLiteral("[0-9]"));
    ASSERT_TRUE(type(kOne));
    ASSERT_TRUE(type(kA));
    ASSERT_TRUE(type(kTwo));
    EXPECT_EQ(plain->text(), QStringLiteral("12"));
    EXPECT_EQ(changes, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("12")}))
        << "the rejected letter still counts as an edit, after the filter";
    EXPECT_EQ(plain->cursorPosition(), 2);

    plain->setText(QStringLiteral("99"));
    EXPECT_EQ(changes.size(), 3) << "a text set in code is not an edit";

    plain->clear();
    QApplication::clipboard()->setText(QStringLiteral("12ab34"));
    ASSERT_TRUE(type(kV, ModifierFlag::Control));
    EXPECT_EQ(plain->text(), QStringLiteral("1234"));
    EXPECT_EQ(changes.last(), QStringLiteral("1234"));

    ASSERT_TRUE(postKeyboardEvent(kReturn));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() == 1; }));
    EXPECT_EQ(ends.first(), QStringLiteral("1234"));
}

TEST_F(Fields, APatternThatDoesNotCompileFiltersNothing) {
    plain->setMatchesRegexString(QStringLiteral("[0-9"));
    ASSERT_TRUE(type(kA));
    ASSERT_TRUE(type(kOne));
    EXPECT_EQ(plain->text(), QStringLiteral("a1"));
    EXPECT_EQ(changes.last(), QStringLiteral("a1"));
}

TEST_F(Fields, EditingBeginsWithTheFocusAndEndsWhenItLeavesAfterAChange) {
    ASSERT_TRUE(type(kA));
    ASSERT_TRUE(postKeyboardEvent(kTab));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(ends, QStringList{QStringLiteral("a")});
    plain->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return plain->hasFocus(); }));
    EXPECT_EQ(begins, 2);
}

TEST_F(Fields, ThePasswordFieldIsTheSameFieldShownAsDots) {
    auto *secret = new KXSecureTextField(&window);
    secret->setGeometry(10, 60, 300, 40);
    secret->show();
    QStringList heard;
    secret->setMatchesRegexString(QStringLiteral("[a-z]"));
    secret->setChangedHandler([&](const QString &text) { heard << text; });
    secret->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return secret->hasFocus(); }));
    ASSERT_TRUE(postKeyboardEvent(kOne) && postKeyboardEvent(kA));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }));
    EXPECT_EQ(secret->text(), QStringLiteral("a"));
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
    EXPECT_EQ(secret->displayText(), QString(1, QChar(static_cast<char16_t>(secret->style()->styleHint(
                                                    QStyle::SH_LineEdit_PasswordCharacter)))));
}

TEST_F(Fields, TheTextStandsInTheMiddleOfATallFrame) {
    ASSERT_TRUE(type(kA));
    EXPECT_NEAR(plain->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().y(), plain->height() / 2.0,
                2);
    QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(plain->width() - 4, 3));
    EXPECT_TRUE(plain->hasFocus()) << "a click at the frame's edge edits too";
}

namespace {

/// The height of the band of rows where the field has drawn something other than its background.
int inkedHeight(KXTextField &field) {
    const QImage picture = field.grab().toImage();
    const QColor base = field.palette().color(QPalette::Base);
    int first = -1;
    int last = -1;
    for (int y = 4; y < picture.height() - 4; ++y) {
        for (int x = 8; x < picture.width() - 8; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.lightness() - base.lightness()) > 80) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

TEST(TextFieldLineFeed, WrapsTheTextOntoFurtherLinesOnlyWhenOn) {
    KXTextField field;
    field.resize(120, 120);
    field.setText(QStringLiteral("one two three four five six seven eight nine ten"));
    const int line = QFontMetrics(field.font()).height();
    EXPECT_FALSE(field.hasHeightForWidth());
    EXPECT_LT(inkedHeight(field), line * 3 / 2);

    field.setLineFeed(true);
    EXPECT_TRUE(field.hasHeightForWidth());
    EXPECT_GT(field.heightForWidth(120), line * 3);
    EXPECT_GT(inkedHeight(field), line * 2);

    // Back to the one scrolling line.
    field.setLineFeed(false);
    EXPECT_LT(inkedHeight(field), line * 3 / 2);
}
