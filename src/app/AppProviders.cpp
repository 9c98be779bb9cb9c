#include "app/AppProviders.h"

#include "reply/picker/ReplyWindowController.h"

namespace velmora {

namespace {

/// The reply library's quick-reply window, as the triggers see it.
class PickerWindow : public QuickReplyWindow {
public:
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
    return providers;
}

} // namespace velmora
