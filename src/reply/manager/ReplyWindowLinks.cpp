#include "reply/manager/ReplyWindowLinks.h"

#include "reply/editor/ReplyAddWindowController.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/manager/ReplyManagerWindowController.h"
#include "reply/picker/ReplyViewController.h"
#include "reply/store/KXCacheTools.h"

#include <QWidget>

namespace velmora {

ReplyWindowLinks *ReplyWindowLinks::link(ReplyViewController *quickReply) {
    return link(quickReply, KXCacheTools::share(), BackupEngine::share());
}

ReplyWindowLinks *ReplyWindowLinks::link(ReplyViewController *quickReply, KXCacheTools &store,
                                         BackupEngine &engine) {
    if (ReplyWindowLinks *links = of(quickReply)) {
        return links;
    }
    return new ReplyWindowLinks(quickReply, store, engine);
}

ReplyWindowLinks *ReplyWindowLinks::of(const ReplyViewController *quickReply) {
    return quickReply ? quickReply->findChild<ReplyWindowLinks *>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
}

ReplyWindowLinks::ReplyWindowLinks(ReplyViewController *quickReply, KXCacheTools &store, BackupEngine &engine)
    : QObject(quickReply), m_store(store), m_engine(engine) {
    connect(quickReply, &ReplyViewController::addReplyRequested, this, &ReplyWindowLinks::addReply);
    connect(quickReply, &ReplyViewController::editReplyRequested, this, &ReplyWindowLinks::editReply);
    connect(quickReply, &ReplyViewController::didAppear, this, &ReplyWindowLinks::quickReplyDidAppear);
}

ReplyWindowLinks::~ReplyWindowLinks() = default;

void ReplyWindowLinks::addReply(const std::optional<ReplyGroupModel> &group) {
    ReplyAddWindowController::initWithSelectGroup(group, m_store)->showWindow();
}

void ReplyWindowLinks::editReply(const std::optional<ReplyModel> &reply) {
    if (reply) {
        ReplyAddWindowController::initWithEditReply(*reply, m_store)->showWindow();
        return;
    }
    if (!m_managerWc) {
        m_managerWc = std::make_unique<ReplyManagerWindowController>(m_store, m_engine);
    }
    m_managerWc->showWindow();
}

void ReplyWindowLinks::quickReplyDidAppear() {
    if (m_managerWc) {
        m_managerWc->close();
    }
}

} // namespace velmora
