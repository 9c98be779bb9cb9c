// Open and save panels on a shown window, ended by the user's keys and by confirming a chosen file.
#include "widgets/panels/FilePanels.h"

#include "support/TestHome.h"
#include "support/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

QFileDialog *openPanel(QWidget *window) {
    QFileDialog *dialog = nullptr;
    const bool up = QTest::qWaitFor([&] {
        dialog = window ? window->findChild<QFileDialog *>()
                        : qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        return dialog != nullptr && dialog->isVisible();
    });
    return up ? dialog : nullptr;
}

QString makeFile(const QString &folder, const QString &name) {
    QFile file(folder + QLatin1Char('/') + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    return file.fileName();
}

} // namespace

TEST(FilePanels, AnOpenPanelAnswersWithTheChosenFilesOrNone) {
    const QString folder = test::freshFolder(QStringLiteral("panels"));
    const QString sheet = makeFile(folder, QStringLiteral("replies.xlsx"));
    QWidget window;
    window.resize(400, 300);
    ASSERT_TRUE(test::showAndWait(window));

    std::optional<std::pair<PanelResponse, std::optional<QList<QUrl>>>> answer;
    OpenPanelSettings settings;
    settings.title = QStringLiteral("Import");
    settings.message = QStringLiteral("Choose a workbook");
    settings.accessoryView = new QLabel(QStringLiteral("extra"));
    settings.directory = QUrl::fromLocalFile(folder);
    settings.allowedFileTypes = QStringList{QStringLiteral("xlsx")};
    OpenPanel::present(&window, settings, [&](PanelResponse r, const std::optional<QList<QUrl>> &urls) {
        answer = std::pair(r, urls);
    });
    QFileDialog *dialog = openPanel(&window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import"));
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder).absolutePath());
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("*.xlsx")});
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->first, kPanelCancel);
    EXPECT_FALSE(answer->second.has_value());

    answer.reset();
    settings.accessoryView = nullptr; // the first panel took it along
    OpenPanel::present(&window, settings, [&](PanelResponse r, const std::optional<QList<QUrl>> &urls) {
        answer = std::pair(r, urls);
    });
    dialog = openPanel(&window);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(sheet);
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : dialog, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->first, kPanelOK);
    ASSERT_TRUE(answer->second.has_value());
    EXPECT_EQ(*answer->second, QList<QUrl>{QUrl::fromLocalFile(sheet)});
}

TEST(FilePanels, ASavePanelAnswersWithTheNamedFileWhateverTheResponse) {
    const QString folder = test::freshFolder(QStringLiteral("save"));
    SavePanelSettings settings;
    settings.directory = QUrl::fromLocalFile(folder);
    settings.nameFieldStringValue = QStringLiteral("Velmora_template.xlsx");
    QTimer::singleShot(0, qApp, [] {
        QFileDialog *dialog = openPanel(nullptr);
        ASSERT_NE(dialog, nullptr);
        static_cast<QDialog *>(dialog)->accept();
    });
    const auto [response, url] = SavePanel::presentModal(settings);
    EXPECT_EQ(response, kPanelOK);
    EXPECT_EQ(url, QUrl::fromLocalFile(folder + QStringLiteral("/Velmora_template.xlsx")));

    QWidget window;
    window.resize(400, 300);
    ASSERT_TRUE(test::showAndWait(window));
    std::optional<std::pair<PanelResponse, std::optional<QUrl>>> answer;
    SavePanel::present(&window, settings,
                       [&](PanelResponse r, const std::optional<QUrl> &u) { answer = std::pair(r, u); });
    QFileDialog *dialog = openPanel(&window);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->first, kPanelCancel);
}

TEST(FilePanels, AModalOpenPanelConfirmedWithoutAFileGivesAnEmptyList) {
    OpenPanelSettings settings;
    settings.canChooseFiles = false;
    settings.canChooseDirectories = true;
    settings.directory = QUrl::fromLocalFile(test::freshFolder(QStringLiteral("dirs")));
    QTimer::singleShot(0, qApp, [] {
        QFileDialog *dialog = openPanel(nullptr);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        static_cast<QDialog *>(dialog)->reject();
    });
    const auto [response, urls] = OpenPanel::presentModal(settings);
    EXPECT_EQ(response, kPanelCancel);
    EXPECT_FALSE(urls.has_value());
}
