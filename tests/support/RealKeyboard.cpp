#include "support/RealKeyboard.h"

#include "support/Processes.h"

#include <QTest>

namespace velmora::test {

namespace {
bool xdotool(const QStringList &arguments) {
    const bool ok = runProcess(QStringLiteral("xdotool"), arguments).exitCode == 0;
    // Let Qt read what the server sent meanwhile.
    QTest::qWait(50);
    return ok;
}
} // namespace

bool RealKeyboard::type(const QString &text) {
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

bool RealKeyboard::key(const QString &keys) {
    return xdotool({QStringLiteral("key"), keys});
}

} // namespace velmora::test
