#pragma once

#include "TestReplyHost.h"
#include "reply/picker/ReplyWindowController.h"
#include "reply/store/KXCacheTools.h"
#include "support/OtherClient.h"
#include "support/TestHome.h"

#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {

/// A window of the test that replies are typed into: it notes every key it gets.
class TargetEditor : public QTextEdit {
public:
    explicit TargetEditor(const QString &title);
    QList<QPair<int, Qt::KeyboardModifiers>> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

/// X key codes (evdev) of the keys the tests press: by place, like the program's own key codes.
namespace Keycode {
inline constexpr quint8 Escape = 9, Digit1 = 10, Tab = 23, Return = 36, Control = 37, F = 41, Shift = 50,
                        Alt = 64, CapsLock = 66, NumLock = 77, Up = 111, Left = 113, Right = 114, Down = 116;
/// The key of a digit 1 to 9.
[[nodiscard]] constexpr quint8 digit(int d) {
    return static_cast<quint8>(Digit1 + d - 1);
}
} // namespace Keycode

/// A store with groups and replies, a target window in front, and the quick-reply window over the store;
/// keys and clicks go through the X server as a user's would.
class QuickReplyFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Adds a group and its replies (titled by their texts), and answers the group.
    ReplyGroupModel addGroup(const QString &name, const QStringList &texts);
    /// Makes the window controller (after the store holds what the test needs).
    void makeWindow();
    /// The target in front, then the quick-reply window shown and active, as a trigger does it.
    void showQuickReply();
    /// Waits until the window is off the screen.
    [[nodiscard]] bool waitClosed();

    /// The centre of a row of the list, and of a card's button, in screen coordinates.
    [[nodiscard]] QPoint rowCentre(qsizetype row) const;
    [[nodiscard]] QPoint globalCentre(const QWidget *widget) const;
    void click(QPoint where);
    /// Presses the left button at `from`, moves to `to` in steps and lets go, from another program, so that a
    /// drag loop of ours that runs meanwhile sees it all.
    void drag(QPoint from, QPoint to);
    void doubleClick(QPoint where);
    /// Presses the keys in order and lets them go in reverse order.
    void chord(const QList<quint8> &keys);
    /// Texts of the rows loaded in the list.
    [[nodiscard]] QStringList listedTexts() const;
    /// Waits until the target shows this text; false after the time-out.
    bool waitForTarget(const QString &text, int timeoutMs = 8000);

    ReplyViewController &content() const;

    TestReplyHost host;
    QTemporaryDir folder;
    std::unique_ptr<KXCacheTools> store;
    std::unique_ptr<TargetEditor> target;
    std::unique_ptr<ReplyWindowController> controller;
    OtherClient keyboard;
};

} // namespace velmora::test
