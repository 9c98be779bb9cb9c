#include "support/RealKeyboard.h"

#include "support/Processes.h"

namespace velmora::test {

bool RealKeyboard::type(const QString &text) {
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

bool RealKeyboard::key(const QString &keys) {
    return xdotool({QStringLiteral("key"), keys});
}

} // namespace velmora::test
