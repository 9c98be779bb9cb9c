// Alerts on a shown window: the buttons' order and indexes, sheets against modal alerts, and answers that
// call nothing.
#include "widgets/alert/Alert.h"

#include "support/Windows.h"
#include "widgets/alert/AlertDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

AlertDialog *openAlert(QWidget *window) {
    AlertDialog *dialog = nullptr;
    const bool found = QTest::qWaitFor([&] {
        dialog = window ? window->findChild<AlertDialog *>()
                        : qobject_cast<AlertDialog *>(QApplication::activeModalWidget());
        return dialog != nullptr && dialog->isVisible();
    });
    return found ? dialog : nullptr;
}

/// Clicks the button with that title once the modal alert is up.
void clickSoon(const QString &title) {
    QTimer::singleShot(0, qApp, [title] {
        AlertDialog *dialog = openAlert(nullptr);
        ASSERT_NE(dialog, nullptr);
        for (QPushButton *button : dialog->buttons()) {
            if (button->text() == title) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
}

} // namespace

TEST(Alert, ASheetKeepsItsButtonsInOrderAndAnswersLater) {
    QWidget window;
    window.resize(500, 300);
    ASSERT_TRUE(test::showAndWait(window));
    std::optional<qint64> answer;
    showForModalWindow(&window, QStringLiteral("Kind tips"), QStringLiteral("Delete this reply?"),
                       {QStringLiteral("Sure"), QStringLiteral("Cancel"), QStringLiteral("Later")},
                       [&](qint64 index) { answer = index; });
    EXPECT_FALSE(answer.has_value()) << "a sheet returns at once";
    AlertDialog *dialog = openAlert(&window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    const auto buttons = dialog->buttons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_LT(buttons[0]->x(), buttons[1]->x());
    EXPECT_LT(buttons[1]->x(), buttons[2]->x());
    EXPECT_TRUE(buttons[0]->isDefault());

    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, 2);

    // Return takes the first button.
    answer.reset();
    showForModalWindow(&window, QStringLiteral("Kind tips"),
                       {QStringLiteral("Sure"), QStringLiteral("Cancel")},
                       [&](qint64 index) { answer = index; });
    dialog = openAlert(&window);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, 0);
}

TEST(Alert, EscapeAndAFourthButtonAnswerNothing) {
    QWidget window;
    window.resize(500, 300);
    ASSERT_TRUE(test::showAndWait(window));
    int answers = 0;
    Alert::show(&window, QStringLiteral("Kind tips"), {}, nullptr,
                {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
                [&](qint64) { ++answers; });
    AlertDialog *dialog = openAlert(&window);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->buttons().at(3), Qt::LeftButton);
    QTest::qWait(50); // kept fixed: what is shown is that no answer comes
    EXPECT_EQ(answers, 0);

    Alert::show(&window, QStringLiteral("Kind tips"), {}, nullptr, {QStringLiteral("Sure")},
                [&](qint64) { ++answers; });
    dialog = openAlert(&window);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTest::qWait(50); // kept fixed: what is shown is that no answer comes
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(window.findChild<AlertDialog *>(), nullptr) << "closed and gone";
}

TEST(Alert, WithoutAWindowItIsModalAndAnswersBeforeReturning) {
    std::optional<qint64> answer;
    clickSoon(QStringLiteral("Cancel"));
    showWithTitle(QStringLiteral("Kind tips"), QStringLiteral("Sign out?"),
                  {QStringLiteral("Sure"), QStringLiteral("Cancel")}, [&](qint64 index) { answer = index; });
    EXPECT_EQ(answer, 1);

    clickSoon(QStringLiteral("Fourth"));
    EXPECT_EQ(Alert::showModal(
                  QStringLiteral("Kind tips"), {}, nullptr,
                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("Fourth")}),
              -1);

    QTimer::singleShot(0, qApp, [] {
        AlertDialog *dialog = openAlert(nullptr);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->suppressionButton(), nullptr);
        QTest::mouseClick(dialog->suppressionButton(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(dialog->buttons().at(0), Qt::LeftButton);
    });
    auto *accessory = new QLabel(QStringLiteral("extra"));
    const auto [index, suppressed] =
        Alert::showModalWithSuppression(QStringLiteral("Kind tips"), QStringLiteral("More"), accessory,
                                        QStringLiteral("Do not ask again"), {QStringLiteral("Sure")});
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(suppressed);
}
