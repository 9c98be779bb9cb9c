#include "QuickReplyFixture.h"

#include "reply/picker/ReplyTableView.h"
#include "reply/picker/ReplyViewController.h"
#include "support/RealPointer.h"
#include "support/Windows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

namespace velmora::test {

TargetEditor::TargetEditor(const QString &title) {
    setWindowTitle(title);
    resize(360, 240);
    move(60, 520);
}

void TargetEditor::keyPressEvent(QKeyEvent *event) {
    keys.append({event->key(), event->modifiers()});
    QTextEdit::keyPressEvent(event);
}

void QuickReplyFixture::SetUp() {
    ASSERT_TRUE(keyboard.isOpen());
    store = std::make_unique<KXCacheTools>(folder.filePath(QStringLiteral("reply.sqlite")));
    target = std::make_unique<TargetEditor>(QStringLiteral("target"));
    ASSERT_TRUE(showAndWait(*target));
    host.target(*target);
}

void QuickReplyFixture::TearDown() {
    controller.reset();
    QGuiApplication::clipboard()->clear();
}

ReplyGroupModel QuickReplyFixture::addGroup(const QString &name, const QStringList &texts) {
    EXPECT_TRUE(store->addReplyGroupWithName(name));
    const ReplyGroupModel group = store->getReplyGroups().last();
    for (const QString &text : texts) {
        EXPECT_TRUE(store->addReplyWithTitle(QString(), AttributedText(text), {}, group));
    }
    return group;
}

void QuickReplyFixture::makeWindow() {
    controller = std::make_unique<ReplyWindowController>(*store);
    controller->window()->move(520, 120);
}

void QuickReplyFixture::showQuickReply() {
    ASSERT_TRUE(controller);
    ASSERT_TRUE(activateAndWait(*target));
    host.target(*target);
    controller->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window(), 5000));
}

bool QuickReplyFixture::waitClosed() {
    return QTest::qWaitFor([&] { return !controller->isVisible(); }, 5000);
}

ReplyViewController &QuickReplyFixture::content() const {
    return *controller->contentViewController();
}

QPoint QuickReplyFixture::rowCentre(qsizetype row) const {
    const ReplyTableView *table = content().tableView();
    const QRect rect = table->rectOfRow(row);
    return table->viewport()->mapToGlobal(rect.center() + QPoint(40, 0));
}

QPoint QuickReplyFixture::globalCentre(const QWidget *widget) const {
    return widget->mapToGlobal(widget->rect().center());
}

void QuickReplyFixture::click(QPoint where) {
    ASSERT_TRUE(RealPointer::click(where));
}

void QuickReplyFixture::drag(QPoint from, QPoint to) {
    QStringList steps = {QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                         QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= 8; ++step) {
        const QPoint at = from + (to - from) * step / 8;
        steps << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
              << QString::number(at.x()) << QString::number(at.y());
    }
    steps << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup")
          << QStringLiteral("1");
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), steps);
    ASSERT_TRUE(xdotool.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000));
    ASSERT_EQ(xdotool.exitCode(), 0);
    catchUpWithServer();
}

void QuickReplyFixture::doubleClick(QPoint where) {
    ASSERT_TRUE(RealPointer::moveTo(where));
    keyboard.click(where);
    keyboard.click(where);
    keyboard.sync();
    catchUpWithServer();
}

void QuickReplyFixture::chord(const QList<quint8> &keys) {
    for (const quint8 key : keys) {
        keyboard.press(key);
    }
    for (auto it = keys.crbegin(); it != keys.crend(); ++it) {
        keyboard.release(*it);
    }
    keyboard.sync();
    catchUpWithServer();
}

QStringList QuickReplyFixture::listedTexts() const {
    QStringList texts;
    for (const ReplyModel &reply : content().dataArr()) {
        texts.append(reply.content.plainText());
    }
    return texts;
}

bool QuickReplyFixture::waitForTarget(const QString &text, int timeoutMs) {
    return QTest::qWaitFor([&] { return target->toPlainText() == text; }, timeoutMs);
}

} // namespace velmora::test
