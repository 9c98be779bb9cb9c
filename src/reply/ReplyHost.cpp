#include "reply/ReplyHost.h"

#include <QtGlobal>

namespace velmora {

namespace {
ReplyHost *g_host = nullptr;
}

ReplyHost &ReplyHost::share() {
    Q_ASSERT_X(g_host, "ReplyHost::share", "no host installed");
    return *g_host;
}

void ReplyHost::install(ReplyHost *host) {
    g_host = host;
}
bool ReplyHost::isInstalled() {
    return g_host != nullptr;
}

} // namespace velmora
