#include "app/AppProviders.h"

#include "reply/editor/ReplyGroupEditWindowController.h"
#include "reply/manager/ReplyWindowLinks.h"
#include "reply/picker/ReplyWindowController.h"

#include <memory>

namespace velmora {

namespace {

/// The reply library's quick-reply window, as the triggers see it.
class PickerWindow : public QuickReplyWindow {
public:
    // Its add and edit buttons lead to the reply editor and the reply manager.
    PickerWindow() { ReplyWindowLinks::link(m_controller.contentViewController()); }
    QWidget *window() override { return m_controller.window(); }
    void showWindow() override { m_controller.showWindow(); }
    void close() override { m_controller.close(); }

private:
    ReplyWindowController m_controller;
};

} // namespace

AppManager::Providers programProviders() {
    AppManager::Providers providers;
    providers.replyWindow = [] { return std::make_unique<PickerWindow>(); };
    // One group editor for the whole run, made on first use.
    auto replyGroupWC = std::make_shared<std::unique_ptr<ReplyGroupEditWindowController>>();
    providers.showReplyGroupManager = [replyGroupWC] {
        if (!*replyGroupWC) {
            *replyGroupWC = std::make_unique<ReplyGroupEditWindowController>();
        }
        (*replyGroupWC)->showWindow();
    };
    return providers;
}

} // namespace velmora
