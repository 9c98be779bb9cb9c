#pragma once

#include "preferences/PreferencesHost.h"
#include "settings/ConfigModel.h"

namespace velmora::test {

/// A host for the preferences window that keeps the record in memory and counts what it was asked to do.
/// Installed for as long as it lives.
class RecordingHost : public PreferencesHost {
public:
    RecordingHost() : m_config(ConfigModel::defaultConfig()) { install(this); }
    ~RecordingHost() override { install(nullptr); }
    RecordingHost(const RecordingHost &) = delete;
    RecordingHost &operator=(const RecordingHost &) = delete;

    [[nodiscard]] const ConfigModel &config() const override { return m_config; }
    void changeConfig(const std::function<void(ConfigModel &)> &change) override {
        change(m_config);
        ++changes;
    }
    void resetHotkey() override { ++hotkeyResets; }
    void loadStatusItem() override { ++statusItemLoads; }

    ConfigModel &record() { return m_config; }
    int changes = 0;
    int hotkeyResets = 0;
    int statusItemLoads = 0;

private:
    ConfigModel m_config;
};

} // namespace velmora::test
