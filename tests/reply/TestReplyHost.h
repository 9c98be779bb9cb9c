#pragma once

#include "platform/workspace/Workspace.h"
#include "reply/ReplyHost.h"
#include "settings/ConfigModel.h"

#include <QWidget>

namespace velmora::test {

/// The application controller as the reply windows see it, for one test: installed while it lives, with the
/// program's default settings, a target window that the test names, and a note of what was asked of it.
class TestReplyHost : public ReplyHost {
public:
    TestReplyHost() { ReplyHost::install(this); }
    ~TestReplyHost() override { ReplyHost::install(nullptr); }
    TestReplyHost(const TestReplyHost &) = delete;
    TestReplyHost &operator=(const TestReplyHost &) = delete;

    [[nodiscard]] const ConfigModel &config() const override { return settings; }
    void changeConfig(const std::function<void(ConfigModel &)> &change) override { change(settings); }
    [[nodiscard]] std::optional<FrontApplication> preActiveApp() const override { return front; }
    [[nodiscard]] bool shortcutTop() const override { return pinned; }
    void setShortcutTop(bool value) override { pinned = value; }
    void showSetting() override { ++settingsShown; }
    void showReplyGroupManager() override {}
    void reloadConfig() override {}

    /// Pastes go to this window from now on.
    void target(const QWidget &window) { front = Workspace::shared().describe(quint32(window.winId())); }

    ConfigModel settings = ConfigModel::defaultConfig();
    std::optional<FrontApplication> front;
    bool pinned = false;
    int settingsShown = 0;
};

} // namespace velmora::test
