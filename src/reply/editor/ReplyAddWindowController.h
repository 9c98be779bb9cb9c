#pragma once

#include "reply/store/ReplyGroupModel.h"
#include "reply/store/ReplyModel.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

namespace velmora {

class KXCacheTools;
class ReplyAddViewController;

/// A reply editor window. Every editor is a new window that lives until the user closes it; the controller
/// goes with its window, so openers keep no reference:
///
///     ReplyAddWindowController::initWithEditReply(reply)->showWindow();
class ReplyAddWindowController : public QObject {
    Q_OBJECT
public:
    /// A window for a new reply in the group (none, or the search pseudo-group: the first group).
    [[nodiscard]] static ReplyAddWindowController *
    initWithSelectGroup(const std::optional<ReplyGroupModel> &group);
    [[nodiscard]] static ReplyAddWindowController *
    initWithSelectGroup(const std::optional<ReplyGroupModel> &group, KXCacheTools &store);
    /// A window that edits the reply.
    [[nodiscard]] static ReplyAddWindowController *initWithEditReply(const ReplyModel &reply);
    [[nodiscard]] static ReplyAddWindowController *initWithEditReply(const ReplyModel &reply,
                                                                     KXCacheTools &store);

    [[nodiscard]] QWidget *window() const { return m_window; }
    [[nodiscard]] ReplyAddViewController *contentViewController() const { return m_content; }

    /// Centres the window on the screen and shows it in front, active.
    void showWindow();

private:
    explicit ReplyAddWindowController(ReplyAddViewController *content);
    void initWindow();

    QPointer<QWidget> m_window;
    ReplyAddViewController *m_content;
};

} // namespace velmora
