#include "reply/editor/ReplyAddWindowController.h"

#include "foundation/localization/Localization.h"
#include "reply/editor/ReplyAddViewController.h"
#include "reply/editor/ReplyWindows.h"
#include "reply/store/KXCacheTools.h"

#include <QWidget>

namespace velmora {

namespace {

QString titleFor(bool editing) {
    return KXLocalizedString(editing ? QStringLiteral("Edit reply") : QStringLiteral("Add reply"));
}

} // namespace

ReplyAddWindowController *
ReplyAddWindowController::initWithSelectGroup(const std::optional<ReplyGroupModel> &group) {
    return initWithSelectGroup(group, KXCacheTools::share());
}

ReplyAddWindowController *
ReplyAddWindowController::initWithSelectGroup(const std::optional<ReplyGroupModel> &group,
                                              KXCacheTools &store) {
    // The search pseudo-group stands for every group, which no reply can belong to.
    const std::optional<ReplyGroupModel> stored = group && group->ID >= 0 ? group : std::nullopt;
    return new ReplyAddWindowController(new ReplyAddViewController(stored, store));
}

ReplyAddWindowController *ReplyAddWindowController::initWithEditReply(const ReplyModel &reply) {
    return initWithEditReply(reply, KXCacheTools::share());
}

ReplyAddWindowController *ReplyAddWindowController::initWithEditReply(const ReplyModel &reply,
                                                                      KXCacheTools &store) {
    // A reply from a list holds no picture bytes: the editor shows and saves the whole one.
    return new ReplyAddWindowController(new ReplyAddViewController(store.withPictures(reply), store));
}

ReplyAddWindowController::ReplyAddWindowController(ReplyAddViewController *content) : m_content(content) {
    initWindow();
}

void ReplyAddWindowController::initWindow() {
    std::unique_ptr<QWidget> window =
        ReplyWindows::make(m_content, ReplyAddViewController::kSize, titleFor(m_content->isEditing()));
    // The window owns its controller: closing it ends both.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("ReplyAddWindow"));
    setParent(window.get());
    m_window = window.release();
    connect(m_content, &ReplyAddViewController::modeChanged, m_window,
            [target = m_window](bool editing) { target->setWindowTitle(titleFor(editing)); });
    ReplyWindows::centre(m_window);
}

void ReplyAddWindowController::showWindow() {
    ReplyWindows::centre(m_window);
    ReplyWindows::present(m_window);
}

} // namespace velmora
