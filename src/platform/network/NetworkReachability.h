#pragma once

namespace velmora {

/// What the system's own network monitor says of this machine's connection, through Qt's network
/// information: GLib's monitor or NetworkManager, where one of them can be loaded and asked.
namespace NetworkReachability {
/// True only when the service is there and says that the machine is disconnected; false when it says
/// anything else, or when there is nobody to ask. Main thread only.
[[nodiscard]] bool saysDisconnected();
} // namespace NetworkReachability

} // namespace velmora
