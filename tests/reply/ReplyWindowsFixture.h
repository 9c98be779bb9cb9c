#pragma once

#include "TestReplyHost.h"
#include "reply/editor/ReplyGroupEditWindowController.h"
#include "reply/store/KXCacheTools.h"
#include "support/OtherClient.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
class BackupEngine;
class ReplyAddViewController;
class ReplyAddWindowController;
} // namespace velmora

namespace velmora::test {

/// The application as the editors and the manager see it: "New category" and the edit-groups button bring
/// up a real group editor over the test's store.
class EditorHost : public TestReplyHost {
public:
    explicit EditorHost(KXCacheTools *&store) : m_store(store) {}
    void showReplyGroupManager() override;

    int groupManagerShown = 0;
    std::unique_ptr<ReplyGroupEditWindowController> replyGroupWC;

private:
    KXCacheTools *&m_store;
};

/// A store of its own, the host, and input through the X server as a user's: clicks, typing and chords.
class ReplyWindowsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Adds a group and answers it as stored.
    ReplyGroupModel addGroup(const QString &name);
    /// Adds a reply with this text (and title) and answers it as stored.
    ReplyModel addReply(const ReplyGroupModel &group, const QString &text, const QString &title = {});
    [[nodiscard]] QList<ReplyModel> repliesOf(const ReplyGroupModel &group) const;

    /// Makes the store refuse every write of replies and groups (as a full or damaged disk would), or take
    /// them again.
    void refuseWrites(bool refuse);
    /// Waits until no toast shows over the window (while one shows, the window takes no clicks).
    static void waitForToastsGone(QWidget *window);

    /// An editor window over the store, shown and active.
    ReplyAddViewController *openEditor(const std::optional<ReplyGroupModel> &group);
    ReplyAddViewController *openEditor(const ReplyModel &reply);

    [[nodiscard]] static QPoint globalCentre(const QWidget *widget);
    void click(const QWidget *widget);
    void click(QPoint where);
    /// Types the text as keys (any characters), into whatever has the focus.
    void type(const QString &text);
    /// Presses the keys (X key codes) in order and lets them go in reverse order.
    void chord(const QList<quint8> &keys);
    /// Presses and lets go of a key named as xdotool names it ("ctrl+a", "Return").
    void key(const QString &name);
    /// Drags from one point to another with the real pointer, from another program, and waits until it is
    /// done.
    void drag(QPoint from, QPoint to);

    /// Confirms the file panel that is up as a user would: a folder by standing in it, files of one folder by
    /// typing their names; then its button, once it takes them.
    static void confirmPanel(const QStringList &paths);
    static void confirmPanel(const QString &path) { confirmPanel(QStringList{path}); }

    /// A toast over a window: its text, and "success", "error" or "text".
    struct Toast {
        QString text;
        QString kind;
    };
    /// The first toast on screen over the window; empty when none came in time.
    [[nodiscard]] static Toast waitForToast(QWidget *window, int timeoutMs = 3000);
    /// The visible alert (a sheet) of the window, its text, and a click on its button.
    [[nodiscard]] QWidget *waitForAlert(QWidget *window, int timeoutMs = 3000);
    [[nodiscard]] static QString alertText(QWidget *alert);
    void pressAlertButton(QWidget *alert, const QString &title);

    QTemporaryDir folder;
    std::unique_ptr<KXCacheTools> ownedStore;
    KXCacheTools *store = nullptr;
    EditorHost host{store};
    OtherClient keyboard;
    QList<QPointer<QWidget>> windows;
};

} // namespace velmora::test
