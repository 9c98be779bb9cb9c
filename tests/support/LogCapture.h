#pragma once

#include "foundation/log/KXLog.h"

#include <QMutex>
#include <QStringList>

namespace velmora::test {

/// Switches the log on and collects its entries for as long as it lives; the switches and the sink are put
/// back afterwards. Header-only: only test programs that link the foundation include it.
class LogCapture {
public:
    explicit LogCapture(bool on = true, bool more = false)
        : m_release(KX_LOG_RELEASE.load()), m_more(KX_LOG_MORE.load()) {
        KX_LOG_RELEASE = on;
        KX_LOG_MORE = more;
        m_previous = setKXLogSink([this](const QString &entry) {
            QMutexLocker lock(&m_mutex);
            m_entries << entry;
        });
    }
    ~LogCapture() {
        setKXLogSink(m_previous);
        KX_LOG_RELEASE = m_release;
        KX_LOG_MORE = m_more;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    [[nodiscard]] QStringList entries() const {
        QMutexLocker lock(&m_mutex);
        return m_entries;
    }
    [[nodiscard]] QString all() const { return entries().join(QLatin1Char('\n')); }

private:
    bool m_release;
    bool m_more;
    KXLogSink m_previous;
    mutable QMutex m_mutex;
    QStringList m_entries;
};

} // namespace velmora::test
