#pragma once

#include <QObject>

#include <optional>

namespace velmora {

/// The desktop's alert sound and its volume, for code that must silence the alert around something it does.
/// Main thread.
class AlertVolume : public QObject {
    Q_OBJECT
public:
    /// A volume from 0 to 1, or the error code of a read that failed.
    struct Reading {
        std::optional<float> volume;
        int error = 0;
    };

    using QObject::QObject;

    /// False when this desktop has no alert volume; then nothing reads or sets one.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    [[nodiscard]] virtual Reading volume() = 0;
    /// False when the volume could not be set.
    virtual bool setVolume(float volume) = 0;

Q_SIGNALS:
    /// The alert sounded, whichever program rang it.
    void beeped();
};

} // namespace velmora
