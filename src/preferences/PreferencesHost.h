#pragma once

#include <functional>

namespace velmora {

struct ConfigModel;

/// What the preferences window needs of the application controller, under the controller's own operation
/// names. The controller implements it and installs itself at start-up; a test installs its own.
class PreferencesHost {
public:
    virtual ~PreferencesHost() = default;

    /// The installed host; null before one is installed.
    [[nodiscard]] static PreferencesHost *share();
    static void install(PreferencesHost *host);

    /// The settings record in force.
    [[nodiscard]] virtual const ConfigModel &config() const = 0;
    /// Changes the record; the host stores the whole of it at once, so the change survives a kill.
    virtual void changeConfig(const std::function<void(ConfigModel &)> &change) = 0;
    /// Registers the record's hot key afresh as the only global hot key (none when it has none).
    virtual void resetHotkey() = 0;
    /// Shows or removes the tray item as the record says.
    virtual void loadStatusItem() = 0;

protected:
    PreferencesHost() = default;
    PreferencesHost(const PreferencesHost &) = default;
    PreferencesHost &operator=(const PreferencesHost &) = default;
};

} // namespace velmora
