#include "platform/network/NetworkRoutes.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>

namespace velmora::NetworkRoutes {
namespace {

// Route flags as the kernel writes them.
constexpr quint32 kRouteUp = 0x0001;
constexpr quint32 kRouteReject = 0x0200;

struct Route {
    QString interface;
    QHostAddress network;
    int prefixLength = 0;
    quint32 flags = 0;
};

std::optional<quint32> hex32(const QByteArray &text) {
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 16);
    return ok && text.size() == 8 ? std::optional<quint32>(value) : std::nullopt;
}

// "Iface Destination Gateway Flags RefCnt Use Metric Mask ...": the addresses are the bytes of the address in
// network order, printed as one number of this machine's byte order.
QList<Route> ipv4Routes(const QByteArray &table) {
    QList<Route> routes;
    const QList<QByteArray> lines = table.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 8) {
            continue;
        }
        const auto destination = hex32(fields[1]);
        const auto flags = hex32(fields[3].rightJustified(8, '0'));
        const auto mask = hex32(fields[7]);
        if (!destination || !flags || !mask) {
            continue;
        }
        const quint32 hostMask = qFromBigEndian(*mask);
        // A mask is ones, then zeroes; anything else is not a route we can reason about.
        if ((~hostMask & (~hostMask + 1)) != 0) {
            continue;
        }
        routes << Route{QString::fromUtf8(fields[0]), QHostAddress(qFromBigEndian(*destination)),
                        int(std::popcount(hostMask)), *flags};
    }
    return routes;
}

// "destination prefix source prefix next-hop metric refcount use flags interface", addresses in plain hex.
QList<Route> ipv6Routes(const QByteArray &table) {
    QList<Route> routes;
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        if (fields.size() < 10 || fields[0].size() != 32 ||
            !std::all_of(fields[0].cbegin(), fields[0].cend(), isHex)) {
            continue;
        }
        const QByteArray bytes = QByteArray::fromHex(fields[0]);
        bool prefixOk = false;
        const int prefix = fields[1].toInt(&prefixOk, 16);
        const auto flags = hex32(fields[8]);
        if (bytes.size() != 16 || !prefixOk || prefix > 128 || !flags) {
            continue;
        }
        std::array<quint8, 16> address{};
        std::copy(bytes.cbegin(), bytes.cend(), address.begin());
        routes << Route{QString::fromUtf8(fields[9]), QHostAddress(address.data()), prefix, *flags};
    }
    return routes;
}

std::optional<QByteArray> readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Files of /proc say they are empty: read until the end.
    return file.readAll();
}

} // namespace

QSet<QString> interfacesWithRoute(const QByteArray &ipv4Table, const QByteArray &ipv6Table,
                                  const QList<QHostAddress> &destinations) {
    QSet<QString> names;
    for (const Route &route : ipv4Routes(ipv4Table) + ipv6Routes(ipv6Table)) {
        if ((route.flags & kRouteUp) == 0 || (route.flags & kRouteReject) != 0) {
            continue;
        }
        const bool covers =
            route.prefixLength == 0 ||
            std::any_of(destinations.cbegin(), destinations.cend(), [&route](const QHostAddress &to) {
                return to.isInSubnet(route.network, route.prefixLength);
            });
        if (covers) {
            names.insert(route.interface);
        }
    }
    return names;
}

QList<QHostAddress> nameservers(const QByteArray &resolvConf) {
    QList<QHostAddress> result;
    for (const QByteArray &line : resolvConf.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2 && fields[0] == "nameserver") {
            // A scoped link-local server ("fe80::1%eth0") is still on that link.
            const QHostAddress address(QString::fromLatin1(fields[1].split('%').first()));
            if (!address.isNull()) {
                result << address;
            }
        }
    }
    return result;
}

std::optional<QSet<QString>> interfacesWithRoute() {
    const auto ipv4 = readFile(QStringLiteral("/proc/net/route"));
    const auto ipv6 = readFile(QStringLiteral("/proc/net/ipv6_route"));
    if (!ipv4 && !ipv6) {
        return std::nullopt;
    }
    const QList<QHostAddress> servers =
        nameservers(readFile(QStringLiteral("/etc/resolv.conf")).value_or(QByteArray()));
    return interfacesWithRoute(ipv4.value_or(QByteArray()), ipv6.value_or(QByteArray()), servers);
}

} // namespace velmora::NetworkRoutes
