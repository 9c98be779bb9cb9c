#include "platform/core/Notice.h"

#include <QByteArray>

#include <cstdio>

namespace velmora::Notice {

namespace {
std::function<void(const QString &)> &sink() {
    static std::function<void(const QString &)> current;
    return current;
}
} // namespace

void say(const QString &text) {
    const QString line = QStringLiteral("Velmora: ") + text;
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void setSink(std::function<void(const QString &line)> newSink) {
    sink() = std::move(newSink);
}

} // namespace velmora::Notice
