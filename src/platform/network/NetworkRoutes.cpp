#include "platform/network/NetworkRoutes.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkInterface>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::NetworkRoutes {
namespace {

// A machine with the whole internet's routes holds tens of megabytes of them; rather than read those, it is
// taken to have a network as its interfaces say.
constexpr qsizetype kDumpLimit = 16 * 1024 * 1024;
constexpr int kDumpTimeoutMs = 1000;

template <typename T> std::optional<T> readAt(QByteArrayView bytes, qsizetype offset) {
    if (offset < 0 || bytes.size() - offset < qsizetype(sizeof(T))) {
        return std::nullopt;
    }
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Messages, their attributes and the next hops of a route are laid out alike: a header whose first field is
// the length of the record, the record's own bytes after it, the next record at a 4-byte boundary. `visit`
// gets each header and the bytes after it; a record that does not fit ends the walk.
template <typename Header, auto Length, typename Visit>
void forEachRecord(QByteArrayView bytes, Visit visit) {
    qsizetype offset = 0;
    while (const auto header = readAt<Header>(bytes, offset)) {
        const qsizetype length = (*header).*Length;
        if (length < qsizetype(sizeof(Header)) || length > bytes.size() - offset) {
            return;
        }
        visit(*header, bytes.sliced(offset + qsizetype(sizeof(Header)), length - qsizetype(sizeof(Header))));
        offset += (length + 3) & ~qsizetype(3);
    }
}

template <typename Visit> void forEachMessage(QByteArrayView bytes, Visit visit) {
    forEachRecord<nlmsghdr, &nlmsghdr::nlmsg_len>(bytes, visit);
}

// Adds the interfaces of one route message, when it carries traffic to the destinations. Only unicast routes
// lead to another host: local and broadcast ones stand for this machine's own addresses, multicast ones for
// groups, and rejecting ones carry nothing.
void addRoute(QByteArrayView message, const QList<QHostAddress> &destinations, QSet<int> &interfaces) {
    const auto route = readAt<rtmsg>(message, 0);
    if (!route || (route->rtm_family != AF_INET && route->rtm_family != AF_INET6) ||
        route->rtm_type != RTN_UNICAST || (route->rtm_flags & RTNH_F_DEAD) != 0) {
        return;
    }
    const qsizetype addressSize = route->rtm_family == AF_INET ? 4 : 16;
    if (route->rtm_dst_len > addressSize * 8) {
        return;
    }
    // Without a destination attribute the route is a default one.
    std::array<quint8, 16> network{};
    QList<int> through;
    const auto attributes = message.sliced(std::min(message.size(), qsizetype(NLMSG_ALIGN(sizeof(rtmsg)))));
    forEachRecord<rtattr, &rtattr::rta_len>(attributes, [&](const rtattr &attribute, QByteArrayView value) {
        if (attribute.rta_type == RTA_DST && value.size() == addressSize) {
            std::copy(value.cbegin(), value.cend(), network.begin());
        } else if (attribute.rta_type == RTA_OIF) {
            if (const auto index = readAt<int>(value, 0)) {
                through << *index;
            }
        } else if (attribute.rta_type == RTA_MULTIPATH) {
            forEachRecord<rtnexthop, &rtnexthop::rtnh_len>(value, [&](const rtnexthop &hop, QByteArrayView) {
                if ((hop.rtnh_flags & RTNH_F_DEAD) == 0) {
                    through << hop.rtnh_ifindex;
                }
            });
        }
    });
    const QHostAddress address = route->rtm_family == AF_INET
                                     ? QHostAddress(qFromBigEndian<quint32>(network.data()))
                                     : QHostAddress(network.data());
    const bool covers = route->rtm_dst_len == 0 ||
                        std::any_of(destinations.cbegin(), destinations.cend(), [&](const QHostAddress &to) {
                            return to.isInSubnet(address, route->rtm_dst_len);
                        });
    if (covers) {
        interfaces.unite(QSet<int>(through.cbegin(), through.cend()));
    }
}

// The kernel's whole answer to a dump of one family's routes, every table's; none when it does not come
// whole before the deadline.
std::optional<QByteArray> dumpRoutes(int socket, unsigned char family, const QDeadlineTimer &deadline) {
    struct {
        nlmsghdr header;
        rtmsg route;
    } request{};
    request.header.nlmsg_len = sizeof(request);
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.route.rtm_family = family;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(socket, &request, sizeof(request), 0, reinterpret_cast<const sockaddr *>(&kernel),
               sizeof(kernel)) != qsizetype(sizeof(request))) {
        return std::nullopt;
    }
    QByteArray dump;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    while (dump.size() <= kDumpLimit) {
        pollfd readable{socket, POLLIN, 0};
        const int ready = poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        // With MSG_TRUNC the size is the datagram's own, so one cut short shows.
        const ssize_t size = ready == 1 ? recv(socket, buffer.data(), buffer.size(), MSG_TRUNC) : -1;
        if (size <= 0 || size > buffer.size()) {
            return std::nullopt;
        }
        bool done = false;
        bool failed = false;
        forEachMessage(QByteArrayView(buffer.constData(), size), [&](const nlmsghdr &header, QByteArrayView) {
            done = done || header.nlmsg_type == NLMSG_DONE;
            failed = failed || header.nlmsg_type == NLMSG_ERROR;
        });
        if (failed) {
            return std::nullopt;
        }
        dump.append(buffer.constData(), size);
        dump.resize(NLMSG_ALIGN(dump.size()), '\0');
        if (done) {
            return dump;
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> readAllRoutes() {
    const int socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (socket < 0) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(kDumpTimeoutMs);
    auto routes = dumpRoutes(socket, AF_INET, deadline);
    const auto ipv6 = routes ? dumpRoutes(socket, AF_INET6, deadline) : std::nullopt;
    close(socket);
    return ipv6 ? std::optional<QByteArray>(*routes + *ipv6) : std::nullopt;
}

std::optional<QByteArray> readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

QSet<int> interfacesWithRoute(QByteArrayView dump, const QList<QHostAddress> &destinations) {
    QSet<int> interfaces;
    forEachMessage(dump, [&](const nlmsghdr &header, QByteArrayView message) {
        if (header.nlmsg_type == RTM_NEWROUTE) {
            addRoute(message, destinations, interfaces);
        }
    });
    return interfaces;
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
    const auto routes = readAllRoutes();
    if (!routes) {
        return std::nullopt;
    }
    const QList<QHostAddress> servers =
        nameservers(readFile(QStringLiteral("/etc/resolv.conf")).value_or(QByteArray()));
    QSet<QString> names;
    for (const int index : interfacesWithRoute(*routes, servers)) {
        names.insert(QNetworkInterface::interfaceNameFromIndex(index));
    }
    return names;
}

} // namespace velmora::NetworkRoutes
