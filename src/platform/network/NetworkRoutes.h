#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace velmora {

/// Which interfaces can carry traffic beyond this machine, as the kernel's routing tables say.
namespace NetworkRoutes {

/// The indexes of the interfaces with a usable route (unicast and alive) that is either a default route or
/// covers one of the destinations, in any table. The dump is the kernel's answer to route requests: netlink
/// messages one after another. What does not parse is passed over.
[[nodiscard]] QSet<int> interfacesWithRoute(QByteArrayView dump, const QList<QHostAddress> &destinations);
/// The name servers of a resolv.conf text, in its order.
[[nodiscard]] QList<QHostAddress> nameservers(const QByteArray &resolvConf);
/// The names of those interfaces on this machine, with its name servers as the destinations: a name is looked
/// up through one of them. None when the routes cannot be read whole in a short time, so that nothing can be
/// said.
[[nodiscard]] std::optional<QSet<QString>> interfacesWithRoute();

} // namespace NetworkRoutes

} // namespace velmora
