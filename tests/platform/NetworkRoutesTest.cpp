// Which interfaces the routing tables let reach beyond this machine, read from the kernel's own messages.
#include "platform/network/NetworkRoutes.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

namespace velmora {
namespace {

template <typename T> QByteArray bytesOf(const T &value) {
    return {reinterpret_cast<const char *>(&value), qsizetype(sizeof(value))};
}

QByteArray attribute(unsigned short type, const QByteArray &value) {
    const rtattr header{static_cast<unsigned short>(RTA_LENGTH(value.size())), type};
    QByteArray bytes = bytesOf(header) + value;
    bytes.resize(qsizetype(RTA_ALIGN(bytes.size())), '\0');
    return bytes;
}

QByteArray addressBytes(const QHostAddress &address) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        return bytesOf(qToBigEndian(address.toIPv4Address()));
    }
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    return {reinterpret_cast<const char *>(bytes.c), 16};
}

QByteArray nexthops(const QList<std::pair<int, unsigned char>> &hops) {
    QByteArray bytes;
    for (const auto &[index, flags] : hops) {
        bytes += bytesOf(rtnexthop{sizeof(rtnexthop), flags, 0, index});
    }
    return attribute(RTA_MULTIPATH, bytes);
}

// One route as the kernel answers a dump with it: a default route has no destination attribute, and a
// table above 255 is only in the table attribute.
struct Route {
    const char *destination = "0.0.0.0/0";
    int interface = 2;
    unsigned table = RT_TABLE_MAIN;
    unsigned char type = RTN_UNICAST;
    unsigned flags = 0;
    QByteArray attributes;
};

QByteArray message(const Route &route, const std::function<void(nlmsghdr &, rtmsg &)> &alter = {}) {
    const auto [network, prefix] = QHostAddress::parseSubnet(QString::fromLatin1(route.destination));
    rtmsg header{};
    header.rtm_family = network.protocol() == QAbstractSocket::IPv4Protocol ? AF_INET : AF_INET6;
    header.rtm_dst_len = static_cast<unsigned char>(prefix);
    header.rtm_table = static_cast<unsigned char>(route.table < 256 ? route.table : RT_TABLE_COMPAT);
    header.rtm_type = route.type;
    header.rtm_flags = route.flags;
    QByteArray body = attribute(RTA_TABLE, bytesOf(route.table));
    if (prefix > 0) {
        body += attribute(RTA_DST, addressBytes(network));
    }
    if (route.interface != 0) {
        body += attribute(RTA_OIF, bytesOf(route.interface));
    }
    body += route.attributes;
    nlmsghdr outer{};
    outer.nlmsg_type = RTM_NEWROUTE;
    outer.nlmsg_flags = NLM_F_MULTI;
    if (alter) {
        alter(outer, header);
    }
    body.prepend(bytesOf(header));
    outer.nlmsg_len = quint32(NLMSG_HDRLEN + body.size());
    return bytesOf(outer) + body;
}

QByteArray dumpOf(const QList<Route> &routes) {
    QByteArray dump;
    for (const Route &route : routes) {
        dump += message(route);
    }
    return dump + message({}, [](nlmsghdr &outer, rtmsg &) { outer.nlmsg_type = NLMSG_DONE; });
}

const QList<QHostAddress> kServers{QHostAddress(QStringLiteral("192.0.2.53")),
                                   QHostAddress(QStringLiteral("2001:db8::53"))};

TEST(NetworkRoutes, ADefaultRouteOfAnyTableOrOneThatCoversANameServerCounts) {
    struct Case {
        const char *name;
        QList<Route> routes;
        QSet<int> routed;
    };
    const Case cases[] = {
        {"a default route in the main table", {{"0.0.0.0/0", 2}}, {2}},
        {"the only default route in a table of its own, as policy routing keeps it",
         {{"0.0.0.0/0", 3, 100}},
         {3}},
        {"a table past 255", {{"0.0.0.0/0", 3, 1000}}, {3}},
        {"a route to the name server's network", {{"192.0.2.0/24", 4}, {"10.8.0.0/16", 5}}, {4}},
        {"only its own link, the name servers beyond it", {{"10.8.0.0/16", 5}, {"fd00::/64", 5}}, {}},
        {"IPv6 alike", {{"::/0", 6}, {"2001:db8::/64", 7}, {"fe80::/64", 8}}, {6, 7}},
        {"the local table's own addresses, broadcasts and multicast, even one that is the name server",
         {{"192.0.2.53/32", 2, RT_TABLE_LOCAL, RTN_LOCAL},
          {"192.0.2.255/32", 2, RT_TABLE_LOCAL, RTN_BROADCAST},
          {"ff00::/8", 2, RT_TABLE_LOCAL, RTN_MULTICAST}},
         {}},
        {"default routes that reject",
         {{"0.0.0.0/0", 2, 100, RTN_UNREACHABLE},
          {"0.0.0.0/0", 3, RT_TABLE_MAIN, RTN_BLACKHOLE},
          {"::/0", 4, RT_TABLE_MAIN, RTN_PROHIBIT}},
         {}},
        {"a dead one", {{"0.0.0.0/0", 2, RT_TABLE_MAIN, RTN_UNICAST, RTNH_F_DEAD}}, {}},
        {"one over two links, of which one is dead",
         {{"0.0.0.0/0", 0, RT_TABLE_MAIN, RTN_UNICAST, 0, nexthops({{3, 0}, {4, RTNH_F_DEAD}})}},
         {3}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NetworkRoutes::interfacesWithRoute(dumpOf(c.routes), kServers), c.routed) << c.name;
    }
}

TEST(NetworkRoutes, DamagedMessagesArePassedOver) {
    const QByteArray notARoute =
        message({"0.0.0.0/0", 5}, [](nlmsghdr &outer, rtmsg &) { outer.nlmsg_type = RTM_NEWLINK; });
    const QByteArray multicastFamily =
        message({"0.0.0.0/0", 6}, [](nlmsghdr &, rtmsg &route) { route.rtm_family = RTNL_FAMILY_IPMR; });
    const QByteArray longPrefix =
        message({"192.0.2.0/24", 7}, [](nlmsghdr &, rtmsg &route) { route.rtm_dst_len = 33; });
    // An interface attribute that says it is longer than its message.
    QByteArray overrun = message({"0.0.0.0/0", 0});
    overrun += bytesOf(rtattr{200, RTA_OIF}) + bytesOf(8);
    overrun.replace(0, 4, bytesOf(quint32(overrun.size())));
    const QByteArray routes = dumpOf({{"0.0.0.0/0", 2}}) + notARoute + multicastFamily + longPrefix +
                              overrun + dumpOf({{"::/0", 3}}) + message({"0.0.0.0/0", 4}).chopped(6);
    EXPECT_EQ(NetworkRoutes::interfacesWithRoute(routes, kServers), (QSet<int>{2, 3}));
    EXPECT_EQ(NetworkRoutes::interfacesWithRoute({}, kServers), QSet<int>());
    EXPECT_EQ(NetworkRoutes::interfacesWithRoute(QByteArray("\x10\x00", 2), kServers), QSet<int>());
}

TEST(NetworkRoutes, TheNameServersOfResolvConf) {
    const QByteArray conf = "# written by hand\n"
                            "search example.org\n"
                            "nameserver 192.0.2.53\n"
                            "  nameserver\tfe80::1%eth0\n"
                            "nameserver not-an-address\n"
                            "nameserver 2001:db8::53 # a remark\n"
                            "options edns0\n";
    EXPECT_EQ(NetworkRoutes::nameservers(conf),
              (QList<QHostAddress>{QHostAddress(QStringLiteral("192.0.2.53")),
                                   QHostAddress(QStringLiteral("fe80::1")),
                                   QHostAddress(QStringLiteral("2001:db8::53"))}));
}

} // namespace
} // namespace velmora
