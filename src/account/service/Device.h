#pragma once

#include <QByteArrayView>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace velmora {

/// How the account server is told about this computer. Values that cannot change while the program runs are
/// read once; whatever cannot be read is the empty text. Nothing is written anywhere.
namespace Device {

struct NetworkIp {
    QString ip;
    std::optional<QString> city;
    std::optional<QString> region;
    std::optional<QString> country;
    std::optional<QString> timezone;
    std::optional<QString> loc;
};

struct Core {
    qint64 total = 0;
    qint64 performance = 0;
    qint64 efficiency = 0;
};

/// The host name, read at every use; "Unknown" when there is none.
[[nodiscard]] QString deviceName();
/// The system as it names itself (os-release's PRETTY_NAME), e.g. "Debian GNU/Linux 12 (bookworm)".
[[nodiscard]] QString systemName();
/// The DMI product name (e.g. "ThinkPad X1 Carbon Gen 9" or "20XW0055GE").
[[nodiscard]] QString modelName();
/// The DMI product family.
[[nodiscard]] QString modelIdentifier();
/// The DMI product SKU.
[[nodiscard]] QString modelNumber();
[[nodiscard]] QString cpuBrand();
[[nodiscard]] quint64 physicalMemory();
[[nodiscard]] Core core();
/// The DMI product serial; only the administrator may read it, so it is usually empty.
[[nodiscard]] QString serialNumber();
/// A stable id of this computer for this program: a keyed hash of the machine id, which itself never leaves
/// the machine. Empty when there is no machine id.
[[nodiscard]] QString uuid();
/// The IPv4 address of the first interface that is up and not loopback; read at every use.
[[nodiscard]] QString localIPv4();
/// The machine's public address as getNetworkIp() last found it; empty until then, and after a failure.
[[nodiscard]] std::optional<NetworkIp> networkIp();
void setNetworkIp(std::optional<NetworkIp> value);

/// Where the public address is looked up: a service that answers a GET with a JSON object whose "ip" is
/// the caller's address. Its address is this services.conf setting.
inline constexpr const char *kNetworkIpSetting = "device/networkIp";
/// How long a lookup of the public address may take in all before it gives up.
inline constexpr qint64 kNetworkIpTimeoutMs = 10000;
/// Looks up the public address, stores it as networkIp() (empty on any failure) and then runs the completion
/// with it, on the main thread unless `context` has gone. With the setting unset, nothing is sent and the
/// completion gets none at once. Only an address is sent: no parameters, no token. After `timeoutMs` without
/// a whole answer the lookup fails as timed out.
void getNetworkIp(std::function<void(const std::optional<NetworkIp> &)> completion = {},
                  const QObject *context = nullptr, qint64 timeoutMs = kNetworkIpTimeoutMs);
/// The record in a lookup's answer: none unless the body is a JSON object with a non-empty text "ip". `why`
/// gets the log line of a failure.
[[nodiscard]] std::optional<NetworkIp> networkIpFromAnswer(const QByteArray &body, QString *why = nullptr);

// The rules beneath the values, over what a test can hand in.

/// A DMI attribute from the folder (normally /sys/class/dmi/id), without surrounding blanks and control
/// characters; empty when it cannot be read.
[[nodiscard]] QString dmiValue(const QString &folder, const QString &name);
/// The first machine id that the files hold (32 hexadecimal digits), lower-case; empty when none does.
[[nodiscard]] QByteArray machineId(const QStringList &paths);
/// The program's own id derived from a machine id: HMAC-SHA256 keyed with the machine id's bytes over the
/// program's identifier, made a version-4 UUID in upper case. Empty for an empty or malformed machine id.
[[nodiscard]] QString applicationSpecificUuid(const QByteArray &machineId, QByteArrayView application);

struct InterfaceAddress {
    QString name;
    bool up = false;
    bool loopback = false;
    QHostAddress address;
};
/// The interfaces' addresses in the system's order.
[[nodiscard]] QList<InterfaceAddress> interfaceAddresses();
/// The first IPv4 address of an interface that is up and not loopback; empty when there is none.
[[nodiscard]] QString localIPv4(const QList<InterfaceAddress> &addresses);
/// One network interface as far as reaching another host goes.
struct NetworkInterface {
    QString name;
    bool up = false;
    /// It has a carrier: a cable in, a link to an access point.
    bool running = false;
    bool loopback = false;
    /// A default route, or one that covers a name server, goes through it, in whichever routing table.
    bool hasRoute = false;
};
/// The machine's interfaces in the system's order; empty when they cannot be read. Where the routing tables
/// cannot be read, every interface counts as having a route.
[[nodiscard]] QList<NetworkInterface> networkInterfaces();
/// Whether another host can be reached at all: some interface that is not loopback is up, has a carrier and
/// has a route.
[[nodiscard]] bool hasNetwork(const QList<NetworkInterface> &interfaces);

} // namespace Device

} // namespace velmora
