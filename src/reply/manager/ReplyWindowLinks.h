#pragma once

#include "reply/store/ReplyGroupModel.h"
#include "reply/store/ReplyModel.h"

#include <QObject>

#include <memory>
#include <optional>

namespace velmora {

class BackupEngine;
class KXCacheTools;
class ReplyManagerWindowController;
class ReplyViewController;

/// The quick-reply window's ways into the reply editor and the reply manager. Its add button opens an editor
/// for a new reply in the group it shows; its edit button the editor of the selected reply, or without a
/// selection the reply manager; a card's edit button that card's editor. The quick-reply window closes
/// itself after each; each showing of it closes the manager, which never stays open beside it.
///
/// The application links its quick-reply window once, when it makes it:
///
///     ReplyWindowLinks::link(m_replyWC->contentViewController());
class ReplyWindowLinks : public QObject {
    Q_OBJECT
public:
    /// Links the list, over the program's store and exchange engine (or others); the links go with it.
    static ReplyWindowLinks *link(ReplyViewController *quickReply);
    static ReplyWindowLinks *link(ReplyViewController *quickReply, KXCacheTools &store, BackupEngine &engine);
    ~ReplyWindowLinks() override;

    /// The manager, made on first use of the edit button without a selection and kept from then on.
    [[nodiscard]] ReplyManagerWindowController *managerWc() const { return m_managerWc.get(); }
    /// The links of a list, when it has them.
    [[nodiscard]] static ReplyWindowLinks *of(const ReplyViewController *quickReply);

    void addReply(const std::optional<ReplyGroupModel> &group);
    /// The editor of the reply, or without one the manager.
    void editReply(const std::optional<ReplyModel> &reply);

private:
    ReplyWindowLinks(ReplyViewController *quickReply, KXCacheTools &store, BackupEngine &engine);
    void quickReplyDidAppear();

    KXCacheTools &m_store;
    BackupEngine &m_engine;
    std::unique_ptr<ReplyManagerWindowController> m_managerWc;
};

} // namespace velmora
