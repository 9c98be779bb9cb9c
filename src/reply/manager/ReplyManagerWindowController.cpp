#include "reply/manager/ReplyManagerWindowController.h"

#include "foundation/localization/Localization.h"
#include "reply/editor/ReplyWindows.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/manager/ReplyManagerViewController.h"
#include "reply/store/KXCacheTools.h"

#include <QWidget>

namespace velmora {

ReplyManagerWindowController::ReplyManagerWindowController(QObject *parent)
    : ReplyManagerWindowController(KXCacheTools::share(), BackupEngine::share(), parent) {}

ReplyManagerWindowController::ReplyManagerWindowController(KXCacheTools &store, BackupEngine &engine,
                                                           QObject *parent)
    : QObject(parent), m_content(new ReplyManagerViewController(store, engine)) {
    m_window = ReplyWindows::make(m_content, ReplyManagerViewController::kSize,
                                  KXLocalizedString(QStringLiteral("Manage replies")));
    m_window->setObjectName(QStringLiteral("ReplyManagerWindow"));
}

ReplyManagerWindowController::~ReplyManagerWindowController() = default;

void ReplyManagerWindowController::showWindow() {
    if (!m_placed) {
        ReplyWindows::centre(m_window.get());
        m_placed = true;
    }
    ReplyWindows::present(m_window.get());
}

void ReplyManagerWindowController::close() {
    m_window->close();
}

} // namespace velmora
