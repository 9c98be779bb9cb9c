#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

namespace velmora::test {

/// A D-Bus daemon of the test's own, so that a test may own well-known names (a stand-in logind or settings
/// portal) while other tests run beside it on the desktop's session bus.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    [[nodiscard]] bool isRunning() const { return !m_address.isEmpty(); }
    /// A new connection to the daemon under `name`; each name is a client of its own.
    [[nodiscard]] QDBusConnection connect(const QString &name);

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

} // namespace velmora::test
