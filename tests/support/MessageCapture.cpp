#include "support/MessageCapture.h"

#include <atomic>

namespace velmora::test {
namespace {
std::atomic<MessageCapture *> current{nullptr};
}

MessageCapture::MessageCapture() {
    current = this;
    m_previous = qInstallMessageHandler(&MessageCapture::handle);
}

MessageCapture::~MessageCapture() {
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

QStringList MessageCapture::lines() const {
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

bool MessageCapture::contains(const QString &part) const {
    for (const QString &line : lines()) {
        if (line.contains(part)) {
            return true;
        }
    }
    return false;
}

void MessageCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    MessageCapture *capture = current.load();
    if (capture == nullptr) {
        return;
    }
    {
        QMutexLocker lock(&capture->m_mutex);
        capture->m_lines << QString::fromUtf8(context.category != nullptr ? context.category : "") +
                                QStringLiteral(": ") + message;
    }
    if (capture->m_previous != nullptr) {
        capture->m_previous(type, context, message);
    }
}

} // namespace velmora::test
