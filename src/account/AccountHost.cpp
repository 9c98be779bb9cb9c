#include "account/AccountHost.h"

namespace velmora {
namespace {
AccountHost *registered = nullptr;
} // namespace

AccountHost::~AccountHost() {
    if (registered == this) {
        registered = nullptr;
    }
}

AccountHost *AccountHost::share() {
    return registered;
}

void AccountHost::setShare(AccountHost *host) {
    registered = host;
}

} // namespace velmora
