#pragma once

namespace velmora {

/// The signed-in user's account page in the browser, as the user card's pencil and the quick actions open
/// it. Without an access token or a user record nothing is opened; false then, and when the address is not
/// set. The address carries the token and is never logged.
namespace AccountPage {
bool open();
} // namespace AccountPage

} // namespace velmora
