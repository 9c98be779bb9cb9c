#include "foundation/log/KXLog.h"

#include "foundation/bundle/AppBundle.h"
#include "foundation/log/KXLogFormatter.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>

namespace velmora {

namespace {

const QLoggingCategory &logCategory() {
    static const QByteArray name =
        (ext::Bundle_Id().isEmpty() ? ext::App_Name() : ext::Bundle_Id()).toUtf8() +
        QByteArrayLiteral(".KXLog");
    static const QLoggingCategory category(name.constData());
    return category;
}

void writeToQtLog(const QString &entry) {
    // The entry is an argument, never a format: its text cannot steer the writer.
    qCInfo(logCategory(), "%s", qUtf8Printable(entry));
}

QMutex sinkMutex;
KXLogSink &currentSink() {
    static KXLogSink sink = writeToQtLog;
    return sink;
}

// "void velmora::Foo::load(int)" becomes "load()".
QString shortFunctionName(const char *signature) {
    QString text = QString::fromUtf8(signature);
    const qsizetype paren = text.indexOf(QLatin1Char('('));
    if (paren >= 0) {
        text.truncate(paren);
    }
    text = text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1);
    text = text.mid(text.lastIndexOf(QStringLiteral("::")) + 1);
    if (text.startsWith(QLatin1Char(':'))) {
        text.remove(0, 1);
    }
    return text + QStringLiteral("()");
}

} // namespace

KXLogSite KXLogSite::here(std::source_location where) {
    return {QString::fromUtf8(where.file_name()), shortFunctionName(where.function_name()),
            int(where.line())};
}

KXLogSite KXLogSite::named(const QString &function, std::source_location where) {
    return {QString::fromUtf8(where.file_name()), function, int(where.line())};
}

QString KXLogMessage(const QVariantList &items, const KXLogStyle &style) {
    const QString separator = QStringLiteral("\U0001F448");
    QStringList texts;
    for (const QVariant &item : items) {
        texts << KXLogFormatter().format(item, 0, false);
    }
    QString joined = texts.join(separator + QLatin1Char('\n'));
    if (texts.size() >= 2) {
        joined += separator;
    }
    const QString mark = style.mark();
    return mark.isEmpty() ? joined : mark + QLatin1Char(' ') + joined;
}

QString KXLogEntry(const QString &message, bool more, const KXLogSite &site) {
    if (!more) {
        return message;
    }
    return message + QStringLiteral("\n\U0001F449 [ ") + site.function + QStringLiteral(" 第") +
           QString::number(site.line) + QStringLiteral("行 ] in ") + QFileInfo(site.file).fileName();
}

void KXLog(const QVariantList &items, const KXLogStyle &style, const KXLogSite &site) {
    if (!KX_LOG_RELEASE.load(std::memory_order_relaxed)) {
        return;
    }
    const QString entry =
        KXLogEntry(KXLogMessage(items, style), KX_LOG_MORE.load(std::memory_order_relaxed), site);
    KXLogSink sink;
    {
        QMutexLocker lock(&sinkMutex);
        sink = currentSink();
    }
    sink(entry);
}

KXLogSink setKXLogSink(KXLogSink sink) {
    QMutexLocker lock(&sinkMutex);
    KXLogSink previous = currentSink();
    currentSink() = sink ? std::move(sink) : KXLogSink(writeToQtLog);
    return previous;
}

} // namespace velmora
