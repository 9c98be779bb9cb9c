// The Backup page in a plain window, driven by the X server's own pointer: export and import with the file
// dialogs answered, the spreadsheet buttons, the cloud folder chooser, upload and download against a cloud
// folder in the test home, the automatic switch, and what the page shows when the work fails.
#include "ExchangeFixture.h"
#include "TestReplyHost.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/timing/ManualClock.h"
#include "platform/cloud/CloudContainer.h"
#include "reply/backup/BackupViewController.h"
#include "reply/backup/PageHud.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/exchange/CloudSync.h"
#include "reply/exchange/ZipWriter.h"
#include "settings/ConfigModel.h"
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/alert/AlertDialog.h"
#include "widgets/hud/KXHud.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora::test {
namespace {

/// One toast or spinner as it came up over a window.
struct Shown {
    QString kind; // "success", "error", "text" or "loading"
    QString text;
};

/// Notes every HUD that comes up, so that a toast that has already hidden itself is still seen.
class HudRecorder : public QObject {
public:
    HudRecorder() { qApp->installEventFilter(this); }
    ~HudRecorder() override { qApp->removeEventFilter(this); }

    /// The first result (not a spinner) shown after the first `after` HUDs; fails the test without one.
    [[nodiscard]] Shown nextResult(qsizetype &after) {
        std::optional<Shown> found;
        const bool came = QTest::qWaitFor(
            [&] {
                for (qsizetype i = after; i < shown.size(); ++i) {
                    if (shown[i].kind != QLatin1String("loading")) {
                        found = shown[i];
                        after = i + 1;
                        return true;
                    }
                }
                return false;
            },
            60000);
        EXPECT_TRUE(came) << "no toast";
        return found.value_or(Shown{});
    }
    /// Waits until no HUD is on screen, so that the next click reaches the window beneath.
    static bool waitGone(QWidget *window) {
        return QTest::qWaitFor(
            [window] {
                const QList<KXHud *> huds = window->window()->findChildren<KXHud *>();
                return std::ranges::all_of(huds, [](const KXHud *hud) { return hud->isHidden(); });
            },
            10000);
    }

    QList<Shown> shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Show || widget == nullptr || widget->parentWidget() == nullptr) {
            return false;
        }
        for (KXHud *hud : widget->parentWidget()->findChildren<KXHud *>(Qt::FindDirectChildrenOnly)) {
            if (hud->hudWindow() == widget) {
                shown.append({kindOf(hud), hud->textLabel()->text()});
            }
        }
        return false;
    }

private:
    static QString kindOf(const KXHud *hud) {
        if (const auto *mark = qobject_cast<const KXHudImageView *>(hud->customView())) {
            return mark->tag() == KXHudImageView::kSuccessTag ? QStringLiteral("success")
                                                              : QStringLiteral("error");
        }
        if (qobject_cast<const KXHudLoadingIndicator *>(hud->customView()) != nullptr) {
            return QStringLiteral("loading");
        }
        return QStringLiteral("text");
    }
};

/// A real click in the middle of the widget.
void click(QWidget *widget) {
    ASSERT_TRUE(widget->isVisible());
    ASSERT_TRUE(HudRecorder::waitGone(widget));
    // A page that has just changed views lays itself out, and may resize its window, over later turns of the
    // event loop, a busy one later still: click once the widget has stood still at its own middle for a
    // while.
    QPoint middle;
    QElapsedTimer still;
    still.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QPoint now = widget->mapToGlobal(widget->rect().center());
            QWidget *there = QApplication::widgetAt(now);
            if (now != middle || there == nullptr || (there != widget && !widget->isAncestorOf(there))) {
                middle = now;
                still.restart();
                return false;
            }
            return still.elapsed() >= 250;
        },
        10000));
    ASSERT_TRUE(RealPointer::click(middle));
}

/// The dialog of the type shown over the window, once it is up; null when none comes.
template <class Dialog> Dialog *dialogOver(QWidget *window) {
    Dialog *dialog = nullptr;
    const bool up = QTest::qWaitFor([&] {
        dialog = window->findChild<Dialog *>();
        return dialog != nullptr && dialog->isVisible();
    });
    return up ? dialog : nullptr;
}

QFileDialog *panelOf(QWidget *window) {
    return dialogOver<QFileDialog>(window);
}

AlertDialog *alertOf(QWidget *window) {
    return dialogOver<AlertDialog>(window);
}

/// Answers the open panel with the path, typed into its name field and confirmed with Return.
void answerPanel(QWidget *window, const QString &path) {
    QFileDialog *dialog = panelOf(window);
    ASSERT_NE(dialog, nullptr);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<QFileDialog *>() == nullptr; }));
}

void answerAlert(QWidget *window, const QString &button) {
    AlertDialog *dialog = alertOf(window);
    ASSERT_NE(dialog, nullptr);
    for (QPushButton *choice : dialog->buttons()) {
        if (choice->text() == button) {
            click(choice);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<AlertDialog *>() == nullptr; }));
            return;
        }
    }
    FAIL() << "no button " << button.toStdString();
}

QStringList entriesOf(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QColor textColour(const QLabel *label) {
    return label->palette().color(QPalette::WindowText);
}

const QColor kAccent = QColor::fromRgbF(107 / 255.F, 181 / 255.F, 176 / 255.F);

/// A filled library, the engines over it (the cloud folder read from services.conf at each use, a clock
/// that the test moves) and the page in a plain window of its own.
class BackupPage : public ::testing::Test {
protected:
    void SetUp() override {
        home.fill();
        engine.configRestoredHandler = [this] { ++configReloads; };
        addNotificationName(&listener, BackupEngine::kGroupsChangedName,
                            [this](const Notification &) { ++groupsChanged; });
        addNotificationName(&listener, BackupViewController::kAutoCloudChangedName,
                            [this](const Notification &) { ++autoCloudChanged; });
        window.resize(620, 600);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new BackupViewController(engine, sync, &window);
        layout->addWidget(page);
        ASSERT_TRUE(showAndWait(window));
    }

    /// A cloud folder in the home, chosen as the user's, and the page shown again so that it notices.
    QString signIn() {
        const QString root = home.folder(QStringLiteral("Cloud"));
        EXPECT_TRUE(CloudContainer::chooseFolder(root));
        page->hide();
        page->show();
        return root;
    }

    /// Changes every part of the library: a group more, other settings.
    void changeLibrary() {
        ASSERT_TRUE(home.store().addReplyGroupWithName(QStringLiteral("later")));
        ConfigModel other = ConfigModel::defaultConfig();
        other.languageType = 9;
        auto defaults = home.library().defaults;
        defaults->setValue(ConfigModel::kDefaultsKey, PlistValue(other.archive()));
        ASSERT_TRUE(defaults->synchronize());
    }

    LibraryHome home;
    TestReplyHost host;
    ManualClock clock;
    BackupEngine engine{home.library()};
    CloudSync sync{engine, &CloudContainer::fromServices, clock};
    QObject listener;
    int groupsChanged = 0;
    int autoCloudChanged = 0;
    int configReloads = 0;
    QWidget window;
    BackupViewController *page = nullptr;
    HudRecorder hud;
    qsizetype seen = 0;
};

TEST_F(BackupPage, AnExportImportedAgainRestoresTheTickedItems) {
    const LibrarySnapshot before = snapshotOf(home);
    const QString out = home.folder(QStringLiteral("out"));
    click(page->exportButton());
    answerPanel(&window, out);
    Shown shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("success"));
    EXPECT_EQ(shown.text, QLatin1String("Export Complete"));
    const QStringList archives = entriesOf(out);
    ASSERT_EQ(archives.size(), 1);
    EXPECT_TRUE(archives[0].startsWith(QLatin1String("Velmora_backup_All backup_")))
        << archives[0].toStdString();

    changeLibrary();
    const LibrarySnapshot changed = snapshotOf(home);
    ASSERT_NE(changed, before);

    // Only the database: the settings stay as they are now.
    click(page->itemBox(0));
    ASSERT_FALSE(page->items().configuration);
    click(page->importButton());
    answerPanel(&window, out + QLatin1Char('/') + archives[0]);
    shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("success"));
    EXPECT_EQ(shown.text, QLatin1String("Import Complete"));
    LibrarySnapshot now = snapshotOf(home);
    EXPECT_EQ(now.groups, before.groups);
    EXPECT_EQ(now.replies, before.replies);
    EXPECT_EQ(now.config, changed.config);
    EXPECT_EQ(groupsChanged, 1) << "the reply windows reload";
    EXPECT_EQ(configReloads, 0);

    click(page->itemBox(0));
    click(page->importButton());
    answerPanel(&window, out + QLatin1Char('/') + archives[0]);
    EXPECT_EQ(hud.nextResult(seen).kind, QLatin1String("success"));
    EXPECT_EQ(snapshotOf(home), before);
    EXPECT_EQ(configReloads, 1) << "the program reads the restored settings";
}

TEST_F(BackupPage, AnArchiveWithDamagedSettingsBringsBackTheRepliesAndSaysSo) {
    const LibrarySnapshot before = snapshotOf(home);
    const QString archive = home.folder(QStringLiteral("damaged")) + QStringLiteral("/backup");
    {
        ZipWriter zip(archive);
        const QDateTime now = QDateTime::currentDateTime();
        zip.addBytes("reply.sqlite", bytesOf(home.databasePath()), now, ZipWriter::kFileMode);
        zip.addBytes("config.data", "damaged", now, ZipWriter::kFileMode);
        ASSERT_TRUE(zip.close());
    }
    changeLibrary();
    const LibrarySnapshot changed = snapshotOf(home);
    click(page->importButton());
    answerPanel(&window, archive);
    const Shown shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("error"));
    EXPECT_EQ(shown.text, QLatin1String("Replies imported, settings unchanged"));
    const LibrarySnapshot now = snapshotOf(home);
    EXPECT_EQ(now.groups, before.groups);
    EXPECT_EQ(now.replies, before.replies);
    EXPECT_EQ(now.config, changed.config);
    EXPECT_EQ(groupsChanged, 1) << "the reply windows reload";
    EXPECT_EQ(configReloads, 0);
}

TEST_F(BackupPage, WithNothingTickedTheArchiveButtonsAskForAnItemAndOpenNoPanel) {
    click(page->itemBox(0));
    click(page->itemBox(1));
    ASSERT_FALSE(page->items().any());
    for (QPushButton *button : {page->exportButton(), page->importButton()}) {
        click(button);
        AlertDialog *alert = alertOf(&window);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
        ASSERT_EQ(alert->buttons().size(), 1);
        EXPECT_EQ(alert->buttons()[0]->text(), QLatin1String("Sure"));
        EXPECT_EQ(window.findChild<QFileDialog *>(), nullptr);
        answerAlert(&window, QStringLiteral("Sure"));
    }
    EXPECT_TRUE(hud.shown.isEmpty());
}

TEST_F(BackupPage, AFailureIsAnErrorToastAndChangesNothing) {
    const QString files = home.folder(QStringLiteral("bad"));
    const QString garbage = files + QStringLiteral("/not a backup");
    writeFile(garbage, "PK\x03\x04 this is no archive at all");
    const QString sheet = files + QStringLiteral("/replies.xlsx");
    writeFile(sheet, "neither a workbook");
    // A folder that no one may write into, root included.
    const QString locked = QStringLiteral("/proc");

    const LibrarySnapshot before = snapshotOf(home);
    struct Case {
        const char *what;
        std::function<void()> act;
        const char *message;
    };
    const QList<Case> cases = {
        {"an import of a file that is no archive",
         [&] {
             click(page->importButton());
             answerPanel(&window, garbage);
         },
         "Import Failed"},
        {"an export into a folder that cannot be written",
         [&] {
             click(page->exportButton());
             answerPanel(&window, locked);
         },
         "Export Failed"},
        {"a spreadsheet export there",
         [&] {
             click(page->exportToExcelButton());
             answerPanel(&window, locked);
         },
         "Export Failed"},
        {"a template there",
         [&] {
             click(page->importFormExcelButton());
             answerAlert(&window, QStringLiteral("Download template"));
             answerPanel(&window, locked);
         },
         "Download Failed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        const Shown shown = hud.nextResult(seen);
        EXPECT_EQ(shown.kind, QLatin1String("error"));
        EXPECT_EQ(shown.text, QLatin1String(c.message));
        EXPECT_EQ(snapshotOf(home), before);
    }

    // A workbook that does not read: the engine's own message, as an error.
    click(page->importFormExcelButton());
    answerAlert(&window, QStringLiteral("Direct import"));
    answerPanel(&window, sheet);
    const Shown shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("error"));
    EXPECT_NE(shown.text, QLatin1String("Import Complete"));
    EXPECT_EQ(snapshotOf(home), before);
    EXPECT_EQ(groupsChanged, 0);
    for (const Shown &each : hud.shown) {
        EXPECT_NE(each.kind, QLatin1String("success")) << each.text.toStdString();
    }
}

TEST_F(BackupPage, TheSpreadsheetButtonsExportATemplateAndImport) {
    const QString out = home.folder(QStringLiteral("sheets"));
    click(page->exportToExcelButton());
    answerPanel(&window, out);
    Shown shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("success"));
    EXPECT_EQ(shown.text, QLatin1String("Export Complete"));
    const QStringList workbooks = entriesOf(out);
    ASSERT_EQ(workbooks.size(), 1);
    EXPECT_TRUE(workbooks[0].endsWith(QLatin1String(".xlsx")));

    click(page->importFormExcelButton());
    AlertDialog *alert = alertOf(&window);
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(std::ranges::any_of(alert->findChildren<QLabel *>(), [](const QLabel *label) {
        return label->text() == QLatin1String("Kind tips");
    }));
    QStringList titles;
    for (QPushButton *button : alert->buttons()) {
        titles << button->text();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Direct import"), QStringLiteral("Download template"),
                                   QStringLiteral("Cancel")}));
    answerAlert(&window, QStringLiteral("Cancel"));
    QTest::qWait(200); // kept fixed: what is shown is that no file panel opens
    EXPECT_EQ(window.findChild<QFileDialog *>(), nullptr);

    const QString templates = home.folder(QStringLiteral("templates"));
    click(page->importFormExcelButton());
    answerAlert(&window, QStringLiteral("Download template"));
    answerPanel(&window, templates);
    shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("success"));
    EXPECT_EQ(shown.text, QLatin1String("Download Complete"));
    EXPECT_EQ(entriesOf(templates), QStringList{QStringLiteral("Velmora_template.xlsx")});

    const auto replyCount = [&] {
        qsizetype count = 0;
        for (const ReplyGroupModel &group : home.store().getReplyGroups()) {
            count += home.store().getAllReplysWithGroup(group).size();
        }
        return count;
    };
    const qsizetype repliesBefore = replyCount();
    click(page->importFormExcelButton());
    answerAlert(&window, QStringLiteral("Direct import"));
    QFileDialog *panel = panelOf(&window);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->nameFilters(), QStringList{QStringLiteral("*.xlsx")});
    answerPanel(&window, out + QLatin1Char('/') + workbooks[0]);
    shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("success"));
    EXPECT_EQ(shown.text, QLatin1String("Import Complete"));
    EXPECT_GT(replyCount(), repliesBefore);
    EXPECT_EQ(groupsChanged, 1);
}

TEST_F(BackupPage, TheSignInButtonChoosesTheCloudFolderAndNoTextNamesAServiceWeLack) {
    // No text the user reads names the other desktop's service.
    const auto namesNoService = [&] {
        for (QWidget *widget : page->findChildren<QWidget *>()) {
            QString text = widget->accessibleName() + widget->toolTip();
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                text += label->text();
            } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                text += button->text();
            }
            EXPECT_FALSE(text.contains(QLatin1String("iCloud"))) << text.toStdString();
        }
    };
    EXPECT_TRUE(page->cloudLoginView()->isVisible());
    EXPECT_FALSE(page->cloudSyncView()->isVisible());
    namesNoService();

    const QString root = home.folder(QStringLiteral("Synced"));
    click(page->loginButton());
    answerPanel(&window, root);
    EXPECT_EQ(CloudContainer::fromServices().root(), root);
    EXPECT_FALSE(page->cloudLoginView()->isVisible());
    EXPECT_TRUE(page->cloudSyncView()->isVisible());
    EXPECT_EQ(page->stateLabel()->text(), QLatin1String("Not backed up to the cloud folder yet"));
    EXPECT_EQ(page->timeLabel()->text(), QLatin1String("Not yet"));
    EXPECT_NE(textColour(page->stateLabel()), kAccent);
    namesNoService();
    EXPECT_FALSE(page->changeFolderButton()->accessibleName().isEmpty()) << "a picture alone names itself";

    // The picture button chooses another folder; cancelling it keeps the one chosen.
    click(page->changeFolderButton());
    QFileDialog *panel = panelOf(&window);
    ASSERT_NE(panel, nullptr);
    QTest::keyClick(panel, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<QFileDialog *>() == nullptr; }));
    EXPECT_EQ(CloudContainer::fromServices().root(), root);
    EXPECT_TRUE(hud.shown.isEmpty());
}

TEST_F(BackupPage, AnUploadRestoresThroughTheCloudFolder) {
    const QString documents = signIn() + QStringLiteral("/Velmora/Documents");
    const LibrarySnapshot before = snapshotOf(home);
    click(page->uploadButton());
    Shown shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("success"));
    EXPECT_EQ(shown.text, QLatin1String("Cloud folder sync succeeded"));
    EXPECT_EQ(entriesOf(documents), (QStringList{QStringLiteral("backup_date"), QStringLiteral("config.data"),
                                                 QStringLiteral("reply.sqlite")}));
    EXPECT_EQ(page->timeLabel()->text(),
              QString::fromUtf8(bytesOf(documents + QStringLiteral("/backup_date"))));
    EXPECT_EQ(page->stateLabel()->text(), QLatin1String("Backed up to the cloud folder"));
    EXPECT_EQ(textColour(page->stateLabel()), kAccent);
    EXPECT_EQ(textColour(page->timeLabel()), kAccent);

    changeLibrary();
    // Unticked items change nothing here: the cloud copy restores both parts.
    click(page->itemBox(0));
    click(page->downloadButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sync.isPolling(); }, 10000));
    ASSERT_FALSE(hud.shown.isEmpty());
    EXPECT_EQ(hud.shown.last().kind, QLatin1String("loading"));
    EXPECT_EQ(hud.shown.last().text, QLatin1String("Syncing with the cloud folder"));
    clock.advance(CloudSync::kPollIntervalMs);
    shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("success"));
    EXPECT_EQ(shown.text, QLatin1String("Cloud folder sync succeeded"));
    EXPECT_EQ(snapshotOf(home), before);
    EXPECT_EQ(configReloads, 1);
    EXPECT_EQ(groupsChanged, 1);
}

TEST_F(BackupPage, TheCloudButtonsShowWhatWentWrong) {
    const QString root = signIn();
    const QString documents = root + QStringLiteral("/Velmora/Documents");

    // Nothing uploaded yet: a download finds no copy.
    click(page->downloadButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sync.isPolling(); }, 10000));
    clock.advance(CloudSync::kPollIntervalMs);
    Shown shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("error"));
    EXPECT_EQ(shown.text, QLatin1String("No backup"));

    // A copy that cannot be put in place (a folder stands where the settings go): the lines stay as they
    // were.
    ASSERT_TRUE(QDir().mkpath(documents + QStringLiteral("/config.data/kept")));
    click(page->uploadButton());
    shown = hud.nextResult(seen);
    EXPECT_EQ(shown.kind, QLatin1String("error"));
    EXPECT_EQ(shown.text, QLatin1String("Cloud folder sync failed"));
    EXPECT_EQ(page->timeLabel()->text(), QLatin1String("Not yet"));
    EXPECT_NE(textColour(page->timeLabel()), kAccent);

    // The folder goes away (an unmounted drive) while the page still shows it.
    ASSERT_TRUE(QDir(root).removeRecursively());
    for (QPushButton *button : {page->uploadButton(), page->downloadButton()}) {
        click(button);
        shown = hud.nextResult(seen);
        EXPECT_EQ(shown.kind, QLatin1String("error"));
        EXPECT_EQ(shown.text, QLatin1String("No cloud folder is chosen"));
    }
    const qsizetype count = hud.shown.size();
    page->iCloudBackup();
    QTest::qWait(300); // kept fixed: what is shown is that nothing is shown
    EXPECT_EQ(hud.shown.size(), count) << "the automatic backup shows nothing";
    EXPECT_FALSE(QFileInfo::exists(root));
    page->hide();
    page->show();
    EXPECT_TRUE(page->cloudLoginView()->isVisible());
    for (const Shown &each : hud.shown) {
        EXPECT_NE(each.kind, QLatin1String("success")) << each.text.toStdString();
    }
}

TEST_F(BackupPage, TheAutomaticSwitchStoresTheSettingAndTellsTheController) {
    signIn();
    EXPECT_FALSE(page->autoBtn()->isChecked());
    click(page->autoBtn());
    EXPECT_TRUE(host.settings.autoCloud);
    EXPECT_EQ(autoCloudChanged, 1);
    click(page->autoBtn());
    EXPECT_FALSE(host.settings.autoCloud);
    EXPECT_EQ(autoCloudChanged, 2);

    // Coming on screen reads the setting and posts nothing.
    host.settings.autoCloud = true;
    page->hide();
    page->show();
    EXPECT_TRUE(page->autoBtn()->isChecked());
    EXPECT_EQ(autoCloudChanged, 2);
}

TEST_F(BackupPage, TheAutomaticBackupShowsNothingAndUpdatesTheLines) {
    const QString documents = signIn() + QStringLiteral("/Velmora/Documents");
    page->iCloudBackup();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(documents + QStringLiteral("/backup_date")) && !engine.isRunning(); },
        30000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return page->timeLabel()->text() ==
                   QString::fromUtf8(bytesOf(documents + QStringLiteral("/backup_date")));
        },
        5000));
    EXPECT_TRUE(hud.shown.isEmpty());
    EXPECT_EQ(page->timeLabel()->text(),
              QString::fromUtf8(bytesOf(documents + QStringLiteral("/backup_date"))));
    EXPECT_EQ(textColour(page->timeLabel()), kAccent);
}

TEST(BackupPageHud, AnOutcomeShowsAsSuccessOnlyWhenItSucceeded) {
    ExchangeOutcome done = ExchangeOutcome::done(QStringLiteral("Export Complete"));
    ExchangeOutcome claimed = done;
    claimed.success = false;
    ExchangeOutcome silent = done;
    silent.style = ExchangeOutcome::Style::Silent;
    const struct {
        ExchangeOutcome outcome;
        std::optional<PageHud::Kind> kind;
    } cases[] = {
        {done, PageHud::Kind::Success},
        {claimed, PageHud::Kind::Error},
        {ExchangeOutcome::failed(QStringLiteral("Import Failed"), QStringLiteral("x")), PageHud::Kind::Error},
        {ExchangeOutcome::note(QStringLiteral("iCloud syncing"), QStringLiteral("x")), PageHud::Kind::Text},
        {silent, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PageHud::kindOf(c.outcome), c.kind) << c.outcome.messageKey.toStdString();
    }
}

} // namespace
} // namespace velmora::test
