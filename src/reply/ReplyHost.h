#pragma once

#include "platform/workspace/FrontApplication.h"

#include <functional>
#include <optional>

namespace velmora {

struct ConfigModel;

/// What the reply windows need of the application controller. The controller implements it and installs
/// itself at start-up; a test installs its own.
class ReplyHost {
public:
    virtual ~ReplyHost() = default;

    /// The installed host. Installing none is a programming error.
    [[nodiscard]] static ReplyHost &share();
    static void install(ReplyHost *host);
    [[nodiscard]] static bool isInstalled();

    /// The settings record in force.
    [[nodiscard]] virtual const ConfigModel &config() const = 0;
    /// Changes the settings record; the host stores the whole record at once.
    virtual void changeConfig(const std::function<void(ConfigModel &)> &change) = 0;
    /// The application that was in front when the quick-reply window was last shown; never Velmora.
    [[nodiscard]] virtual std::optional<FrontApplication> preActiveApp() const = 0;
    /// The quick-reply window is pinned: a click outside and a paste leave it open. Not stored.
    [[nodiscard]] virtual bool shortcutTop() const = 0;
    virtual void setShortcutTop(bool pinned) = 0;
    virtual void showSetting() = 0;
    virtual void showReplyGroupManager() = 0;
    /// Loads the settings record again after a restore wrote new bytes, and applies it.
    virtual void reloadConfig() = 0;
};

} // namespace velmora
