#include "platform/network/NetworkReachability.h"

#include <QNetworkInformation>

namespace velmora::NetworkReachability {

bool saysDisconnected() {
    // Tried once: without a backend, every later try would search the plugins again for nothing.
    static const bool loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *information = loaded ? QNetworkInformation::instance() : nullptr;
    return information != nullptr &&
           information->reachability() == QNetworkInformation::Reachability::Disconnected;
}

} // namespace velmora::NetworkReachability
