#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace velmora {

/// Which interfaces can carry traffic beyond this machine, as the kernel's routing table says.
namespace NetworkRoutes {

/// The names of the interfaces with a usable route (one that is up and does not reject) that is either a
/// default route or covers one of the destinations. The tables are the text of /proc/net/route and
/// /proc/net/ipv6_route; what does not parse is passed over.
[[nodiscard]] QSet<QString> interfacesWithRoute(const QByteArray &ipv4Table, const QByteArray &ipv6Table,
                                                const QList<QHostAddress> &destinations);
/// The name servers of a resolv.conf text, in its order.
[[nodiscard]] QList<QHostAddress> nameservers(const QByteArray &resolvConf);
/// The same for this machine, with its name servers as the destinations: a name is looked up through one of
/// them. None when neither routing table can be read, so that nothing can be said.
[[nodiscard]] std::optional<QSet<QString>> interfacesWithRoute();

} // namespace NetworkRoutes

} // namespace velmora
