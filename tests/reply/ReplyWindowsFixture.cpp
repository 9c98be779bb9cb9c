#include "ReplyWindowsFixture.h"

#include "reply/editor/ReplyAddViewController.h"
#include "reply/editor/ReplyAddWindowController.h"
#include "reply/store/SqliteDatabase.h"
#include "support/Processes.h"
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/alert/AlertDialog.h"
#include "widgets/hud/KXHud.h"
#include "widgets/hud/KXHudImageView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace velmora::test {

void EditorHost::showReplyGroupManager() {
    ++groupManagerShown;
    if (!replyGroupWC) {
        replyGroupWC = std::make_unique<ReplyGroupEditWindowController>(*m_store);
    }
    replyGroupWC->showWindow();
}

void ReplyWindowsFixture::SetUp() {
    ASSERT_TRUE(keyboard.isOpen());
    ownedStore = std::make_unique<KXCacheTools>(folder.filePath(QStringLiteral("reply.sqlite")));
    store = ownedStore.get();
}

void ReplyWindowsFixture::TearDown() {
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        delete window.data();
    }
    host.replyGroupWC.reset();
    // Toasts and closed windows go on the next turns of the loop.
    catchUpWithServer();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ReplyGroupModel ReplyWindowsFixture::addGroup(const QString &name) {
    EXPECT_TRUE(store->addReplyGroupWithName(name));
    return store->getReplyGroups().last();
}

ReplyModel ReplyWindowsFixture::addReply(const ReplyGroupModel &group, const QString &text,
                                         const QString &title) {
    EXPECT_TRUE(store->addReplyWithTitle(title, AttributedText(text), {}, group));
    return store->getAllReplysWithGroup(group).last();
}

void ReplyWindowsFixture::refuseWrites(bool refuse) {
    SqliteDatabase db(store->path());
    for (const char *table : {"t_reply", "t_group"}) {
        for (const char *operation : {"insert", "update", "delete"}) {
            const QString name =
                QStringLiteral("refuse_%1_%2").arg(QLatin1String(table), QLatin1String(operation));
            const QString sql = refuse
                                    ? QStringLiteral("create trigger if not exists %1 before %2 on %3 begin "
                                                     "select raise(abort, 'refused'); end")
                                          .arg(name, QLatin1String(operation), QLatin1String(table))
                                    : QStringLiteral("drop trigger if exists %1").arg(name);
            ASSERT_TRUE(db.exec(sql.toUtf8().constData()));
        }
    }
}

void ReplyWindowsFixture::waitForToastsGone(QWidget *window) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<KXHud *> huds = window->findChildren<KXHud *>();
            return std::all_of(huds.cbegin(), huds.cend(), [](const KXHud *hud) { return hud->isHidden(); });
        },
        5000));
}

QList<ReplyModel> ReplyWindowsFixture::repliesOf(const ReplyGroupModel &group) const {
    return store->getAllReplysWithGroup(group);
}

namespace {

ReplyAddViewController *shown(ReplyAddWindowController *controller, QList<QPointer<QWidget>> &windows) {
    windows.append(controller->window());
    controller->showWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(controller->window(), 5000));
    // Clear of the test's input window in the middle of the screen.
    controller->window()->move(40, 40);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return controller->window()->pos() == QPoint(40, 40) && isPlaced(*controller->window()); },
        3000));
    catchUpWithServer();
    return controller->contentViewController();
}

} // namespace

ReplyAddViewController *ReplyWindowsFixture::openEditor(const std::optional<ReplyGroupModel> &group) {
    return shown(ReplyAddWindowController::initWithSelectGroup(group, *store), windows);
}

ReplyAddViewController *ReplyWindowsFixture::openEditor(const ReplyModel &reply) {
    return shown(ReplyAddWindowController::initWithEditReply(reply, *store), windows);
}

QPoint ReplyWindowsFixture::globalCentre(const QWidget *widget) {
    return widget->mapToGlobal(widget->rect().center());
}

void ReplyWindowsFixture::click(const QWidget *widget) {
    click(globalCentre(widget));
}

void ReplyWindowsFixture::click(QPoint where) {
    ASSERT_TRUE(RealPointer::click(where));
    catchUpWithServer();
}

void ReplyWindowsFixture::type(const QString &text) {
    ASSERT_EQ(runProcess(QStringLiteral("xdotool"),
                         {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text})
                  .exitCode,
              0);
    catchUpWithServer();
}

void ReplyWindowsFixture::chord(const QList<quint8> &keys) {
    for (const quint8 key : keys) {
        keyboard.press(key);
    }
    for (auto it = keys.crbegin(); it != keys.crend(); ++it) {
        keyboard.release(*it);
    }
    keyboard.sync();
    catchUpWithServer();
}

void ReplyWindowsFixture::key(const QString &name) {
    ASSERT_EQ(runProcess(QStringLiteral("xdotool"), {QStringLiteral("key"), name}).exitCode, 0);
    catchUpWithServer();
}

void ReplyWindowsFixture::drag(QPoint from, QPoint to) {
    ASSERT_TRUE(RealPointer::dragInTheBackground(from, to));
    // The gesture takes 0.8 s of the other program's time; the drop is handled once it ends.
    ASSERT_TRUE(RealPointer::waitForDragInTheBackground());
}

ReplyWindowsFixture::Toast ReplyWindowsFixture::waitForToast(QWidget *window, int timeoutMs) {
    Toast toast;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            for (KXHud *hud : window->findChildren<KXHud *>()) {
                if (hud->isHidden() || hud->textLabel() == nullptr) {
                    continue;
                }
                toast.text = hud->textLabel()->text();
                const auto *mark = qobject_cast<KXHudImageView *>(hud->customView());
                toast.kind = mark == nullptr                              ? QStringLiteral("text")
                             : mark->tag() == KXHudImageView::kSuccessTag ? QStringLiteral("success")
                                                                          : QStringLiteral("error");
                return true;
            }
            return false;
        },
        timeoutMs));
    return toast;
}

void ReplyWindowsFixture::confirmPanel(const QStringList &paths) {
    QFileDialog *dialog = nullptr;
    // A process's first panel reads the desktop's icons and file types first, which takes a while on a busy
    // machine.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *panel = qobject_cast<QFileDialog *>(top); panel && panel->isVisible()) {
                    dialog = panel;
                }
            }
            return dialog != nullptr;
        },
        20000));
    ASSERT_FALSE(paths.isEmpty());
    // The panel looks at a folder in the background; its button takes a choice once it has, and is clicked
    // then (a Return goes to whichever button is the default at that moment).
    const auto *box = dialog->findChild<QDialogButtonBox *>();
    ASSERT_NE(box, nullptr);
    QAbstractButton *confirm = nullptr;
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            confirm = button;
        }
    }
    ASSERT_NE(confirm, nullptr);
    const auto takes = [&] { return confirm->isEnabled(); };
    if (QFileInfo(paths.first()).isDir()) {
        dialog->setDirectory(paths.first());
        ASSERT_TRUE(QTest::qWaitFor(takes, 5000));
        QTest::mouseClick(confirm, Qt::LeftButton);
    } else {
        dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
        QStringList names;
        for (const QString &path : paths) {
            names << (paths.size() == 1 ? path
                                        : QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"'));
        }
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // A completion list that the folder's listing brings up late would take the Return for itself.
        name->setCompleter(nullptr);
        name->setFocus();
        // The panel's own look at the folder, made in the background, can clear the field after the typing:
        // typed again then, and confirmed once the panel takes the name.
        const QString typed = names.join(QLatin1Char(' '));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (name->text() != typed) {
                    name->clear();
                    QTest::keyClicks(name, typed);
                }
                return name->text() == typed && takes();
            },
            5000))
            << name->text().toStdString();
        QTest::mouseClick(confirm, Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000))
        << "still open in " << dialog->directory().path().toStdString() << " with "
        << dialog->selectedFiles().join(QLatin1Char(' ')).toStdString()
        << (takes() ? ", taking it" : ", refusing it");
}

QWidget *ReplyWindowsFixture::waitForAlert(QWidget *window, int timeoutMs) {
    AlertDialog *found = nullptr;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            for (AlertDialog *alert : window->findChildren<AlertDialog *>()) {
                if (alert->isVisible()) {
                    found = alert;
                    return true;
                }
            }
            return false;
        },
        timeoutMs));
    return found;
}

QString ReplyWindowsFixture::alertText(QWidget *alert) {
    QStringList texts;
    for (const QLabel *label : alert->findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts.join(QLatin1Char('\n'));
}

void ReplyWindowsFixture::pressAlertButton(QWidget *alert, const QString &title) {
    for (QPushButton *button : alert->findChildren<QPushButton *>()) {
        if (button->text() == title) {
            click(button);
            return;
        }
    }
    ADD_FAILURE() << "no button " << title.toStdString();
}

} // namespace velmora::test
