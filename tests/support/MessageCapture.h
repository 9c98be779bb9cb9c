#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace velmora::test {

/// Collects the lines that the program writes through Qt's log (qInfo, qCWarning, ...) for as long as it
/// lives, and passes them on to the handler that was there before.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    /// "category: message", one an entry.
    [[nodiscard]] QStringList lines() const;
    [[nodiscard]] bool contains(const QString &part) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

} // namespace velmora::test
