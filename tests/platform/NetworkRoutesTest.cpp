// Which interfaces the routing table lets reach beyond this machine, read from the kernel's own text.
#include "platform/network/NetworkRoutes.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

const QByteArray kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

QSet<QString> routed(const QByteArray &ipv4, const QByteArray &ipv6, const QList<QHostAddress> &to = {}) {
    return NetworkRoutes::interfacesWithRoute(kIpv4Header + ipv4, ipv6, to);
}

TEST(NetworkRoutes, ADefaultRouteOrOneThatCoversTheDestinationCounts) {
    // 192.168.1.0/24 on eth0 with a default route through 192.168.1.1; 10.8.0.0/16 alone on tun0.
    const QByteArray lan = "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                           "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
    const QByteArray vpn = "tun0\t0000080A\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n";
    const QHostAddress inVpn(QStringLiteral("10.8.3.4"));
    const QHostAddress elsewhere(QStringLiteral("10.9.0.1"));
    EXPECT_EQ(routed(lan + vpn, {}), QSet<QString>{QStringLiteral("eth0")});
    EXPECT_EQ(routed(vpn, {}, {elsewhere, inVpn}), QSet<QString>{QStringLiteral("tun0")});
    EXPECT_EQ(routed(vpn, {}, {elsewhere}), QSet<QString>());
    // Only its own link: a name server beyond it is out of reach.
    EXPECT_EQ(routed("eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", {},
                     {QHostAddress(QStringLiteral("9.9.9.9"))}),
              QSet<QString>());
    // A route that is down, or that rejects, carries nothing.
    EXPECT_EQ(routed("eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"
                     "eth1\t00000000\t00000000\t0201\t0\t0\t100\t00000000\t0\t0\t0\n",
                     {}),
              QSet<QString>());
}

TEST(NetworkRoutes, IPv6RoutesCountTheSame) {
    // As the kernel writes them: eth0's prefix, its link, a default route through fd00::1, its own address
    // and multicast; and the rejecting default route that every table has on lo.
    const QByteArray table =
        "fd000000000000000000000000000000 40 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n"
        "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000100 00000002 00000000 00000001     eth0\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n"
        "ff000000000000000000000000000000 08 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000100 00000003 00000000 00000001     wlan0\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
    EXPECT_EQ(routed({}, table), QSet<QString>{QStringLiteral("eth0")});
    // Without its default route eth0 still reaches a name server in its prefix, and wlan0's multicast none.
    const QByteArray withoutDefault = table.split('\n')[0] + '\n' + table.split('\n')[3] + '\n';
    EXPECT_EQ(routed({}, withoutDefault, {QHostAddress(QStringLiteral("fd00::53"))}),
              QSet<QString>{QStringLiteral("eth0")});
    EXPECT_EQ(routed({}, withoutDefault, {QHostAddress(QStringLiteral("2001:db8::53"))}), QSet<QString>());
}

TEST(NetworkRoutes, DamagedLinesArePassedOver) {
    const QByteArray ipv4 = "eth0\tnothex\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                            "eth1\t00000000\n"
                            // A mask that is not ones then zeroes.
                            "eth2\t00000000\t0101A8C0\t0003\t0\t0\t100\t00FF00FF\t0\t0\t0\n"
                            "\n"
                            "eth3\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
    const QByteArray ipv6 = "00 00 eth4\n"
                            "0000000000000000000000000000000g 00 00000000000000000000000000000000 00 "
                            "00000000000000000000000000000000 00000100 00000001 00000000 00000003 eth5\n";
    EXPECT_EQ(routed(ipv4, ipv6), QSet<QString>{QStringLiteral("eth3")});
    EXPECT_EQ(NetworkRoutes::interfacesWithRoute({}, {}, {}), QSet<QString>());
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
