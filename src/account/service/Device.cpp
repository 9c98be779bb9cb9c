#include "account/service/Device.h"

#include "platform/core/BundleInfo.h"
#include "platform/network/NetworkRoutes.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <unistd.h>

namespace velmora::Device {
namespace {

const QString kDmiFolder = QStringLiteral("/sys/class/dmi/id");

QString trimmed(QString text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start].isSpace() || text[start].category() == QChar::Other_Control)) {
        ++start;
    }
    while (end > start && (text[end - 1].isSpace() || text[end - 1].category() == QChar::Other_Control)) {
        --end;
    }
    return text.mid(start, end - start);
}

QString readSmallFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.read(4096));
}

QMutex &networkIpLock() {
    static QMutex lock;
    return lock;
}

std::optional<NetworkIp> &networkIpValue() {
    static std::optional<NetworkIp> value;
    return value;
}

} // namespace

QString dmiValue(const QString &folder, const QString &name) {
    return trimmed(readSmallFile(folder + QLatin1Char('/') + name));
}

QByteArray machineId(const QStringList &paths) {
    for (const QString &path : paths) {
        const QByteArray id = trimmed(readSmallFile(path)).toLower().toLatin1();
        if (id.size() == 32 && !QByteArray::fromHex(id).isEmpty() && QByteArray::fromHex(id).toHex() == id) {
            return id;
        }
    }
    return {};
}

QString applicationSpecificUuid(const QByteArray &machineId, QByteArrayView application) {
    const QByteArray key = QByteArray::fromHex(machineId);
    if (machineId.size() != 32 || key.size() != 16 || key.toHex() != machineId.toLower()) {
        return {};
    }
    QByteArray hash =
        QMessageAuthenticationCode::hash(application.toByteArray(), key, QCryptographicHash::Sha256).left(16);
    hash[6] = char((hash[6] & 0x0F) | 0x40);
    hash[8] = char((hash[8] & 0x3F) | 0x80);
    const QByteArray hex = hash.toHex().toUpper();
    return QString::fromLatin1(hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' +
                               hex.mid(16, 4) + '-' + hex.mid(20, 12));
}

QList<InterfaceAddress> interfaceAddresses() {
    QList<InterfaceAddress> result;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            result << InterfaceAddress{interface.name(), flags.testFlag(QNetworkInterface::IsUp),
                                       flags.testFlag(QNetworkInterface::IsLoopBack), entry.ip()};
        }
    }
    return result;
}

QString localIPv4(const QList<InterfaceAddress> &addresses) {
    for (const InterfaceAddress &entry : addresses) {
        if (entry.up && !entry.loopback && entry.address.protocol() == QAbstractSocket::IPv4Protocol &&
            !entry.address.isLoopback()) {
            return entry.address.toString();
        }
    }
    return {};
}

QList<NetworkInterface> networkInterfaces() {
    const std::optional<QSet<QString>> routed = NetworkRoutes::interfacesWithRoute();
    QList<NetworkInterface> result;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        result << NetworkInterface{interface.name(), flags.testFlag(QNetworkInterface::IsUp),
                                   flags.testFlag(QNetworkInterface::IsRunning),
                                   flags.testFlag(QNetworkInterface::IsLoopBack),
                                   !routed || routed->contains(interface.name())};
    }
    return result;
}

bool hasNetwork(const QList<NetworkInterface> &interfaces) {
    return std::any_of(interfaces.cbegin(), interfaces.cend(), [](const NetworkInterface &interface) {
        return interface.up && interface.running && !interface.loopback && interface.hasRoute;
    });
}

QString deviceName() {
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

QString systemName() {
    return QSysInfo::prettyProductName();
}

QString modelName() {
    static const QString value = dmiValue(kDmiFolder, QStringLiteral("product_name"));
    return value;
}

QString modelIdentifier() {
    static const QString value = dmiValue(kDmiFolder, QStringLiteral("product_family"));
    return value;
}

QString modelNumber() {
    static const QString value = dmiValue(kDmiFolder, QStringLiteral("product_sku"));
    return value;
}

QString serialNumber() {
    static const QString value = dmiValue(kDmiFolder, QStringLiteral("product_serial"));
    return value;
}

QString cpuBrand() {
    static const QString value = [] {
        QFile file(QStringLiteral("/proc/cpuinfo"));
        if (!file.open(QIODevice::ReadOnly)) {
            return QString();
        }
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            if (line.startsWith(QLatin1String("model name"))) {
                return trimmed(line.section(QLatin1Char(':'), 1));
            }
        }
        return QString();
    }();
    return value;
}

quint64 physicalMemory() {
    static const quint64 value = [] {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long size = ::sysconf(_SC_PAGESIZE);
        return pages > 0 && size > 0 ? quint64(pages) * quint64(size) : quint64(0);
    }();
    return value;
}

Core core() {
    static const Core value{QThread::idealThreadCount(), 0, 0};
    return value;
}

QString uuid() {
    static const QString value = applicationSpecificUuid(
        machineId({QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")}),
        BundleInfo::identifier().toUtf8());
    return value;
}

QString localIPv4() {
    return localIPv4(interfaceAddresses());
}

std::optional<NetworkIp> networkIp() {
    const QMutexLocker locker(&networkIpLock());
    return networkIpValue();
}

void setNetworkIp(std::optional<NetworkIp> value) {
    const QMutexLocker locker(&networkIpLock());
    networkIpValue() = std::move(value);
}

} // namespace velmora::Device
