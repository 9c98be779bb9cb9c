#include "reply/editor/ReplyGroupEditWindowController.h"

#include "foundation/localization/Localization.h"
#include "reply/editor/ReplyGroupEditViewController.h"
#include "reply/editor/ReplyWindows.h"
#include "reply/store/KXCacheTools.h"

#include <QWidget>

namespace velmora {

ReplyGroupEditWindowController::ReplyGroupEditWindowController(QObject *parent)
    : ReplyGroupEditWindowController(KXCacheTools::share(), parent) {}

ReplyGroupEditWindowController::ReplyGroupEditWindowController(KXCacheTools &store, QObject *parent)
    : QObject(parent), m_content(new ReplyGroupEditViewController(store)) {
    m_window = ReplyWindows::make(m_content, ReplyGroupEditViewController::kSize,
                                  KXLocalizedString(QStringLiteral("Category manage")));
    m_window->setObjectName(QStringLiteral("ReplyGroupEditWindow"));
}

ReplyGroupEditWindowController::~ReplyGroupEditWindowController() = default;

void ReplyGroupEditWindowController::showWindow() {
    if (!m_placed) {
        ReplyWindows::centre(m_window.get());
        m_placed = true;
    }
    ReplyWindows::present(m_window.get());
}

} // namespace velmora
