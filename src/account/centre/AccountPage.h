#pragma once

class QWidget;

namespace velmora {

/// The signed-in user's account page in the browser, as the user card's pencil and the quick actions open
/// it. Without an access token or a user record nothing is opened and nothing is said; without a usable
/// address a toast over `anchor`'s window says that it is not set. False unless the page was opened. The
/// address carries the token and is never logged.
namespace AccountPage {
bool open(QWidget *anchor);
} // namespace AccountPage

} // namespace velmora
