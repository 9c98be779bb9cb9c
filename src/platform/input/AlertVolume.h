#pragma once

#include <QObject>

#include <memory>
#include <optional>

namespace velmora {

class XConnection;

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

/// The X server's bell: its volume is the keyboard's bell percent (what `xset b` sets), and XKB reports every
/// ring. A sound server that plays a sample for the bell follows the ring, not this volume; without an X
/// server there is no alert volume.
class XBellVolume : public AlertVolume {
    Q_OBJECT
public:
    explicit XBellVolume(QObject *parent = nullptr);
    ~XBellVolume() override;

    [[nodiscard]] bool isAvailable() const override;
    [[nodiscard]] Reading volume() override;
    bool setVolume(float volume) override;
    /// Whether rings are reported: the server has XKB.
    [[nodiscard]] bool reportsRings() const { return m_xkbEvent != 0; }
    /// Rings the bell at its volume, as any program may.
    void ring();

private:
    std::unique_ptr<XConnection> m_x;
    quint8 m_xkbEvent = 0;
};

} // namespace velmora
