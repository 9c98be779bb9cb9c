#include "foundation/log/KXLogFormatter.h"

#include "foundation/json/VariantKind.h"
#include "foundation/log/KXLogRepresentable.h"
#include "foundation/text/Utf8.h"

#include <QAssociativeIterable>
#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QMutex>
#include <QSequentialIterable>
#include <QUrl>

#include <cmath>

namespace velmora {

namespace logdetail {

namespace {
QMutex registryMutex;
QHash<int, std::function<QVariant(const void *)>> &registry() {
    static QHash<int, std::function<QVariant(const void *)>> map;
    return map;
}
} // namespace

void registerRepresentable(QMetaType type, const std::function<QVariant(const void *)> &logValue) {
    QMutexLocker lock(&registryMutex);
    registry().insert(type.id(), logValue);
}

std::optional<QVariant> representedValue(const QVariant &value) {
    QMutexLocker lock(&registryMutex);
    const auto found = registry().constFind(value.metaType().id());
    if (found == registry().constEnd()) {
        return std::nullopt;
    }
    const auto logValue = *found;
    lock.unlock();
    return logValue(value.constData());
}

} // namespace logdetail

namespace {

const QString kTooDeep = QStringLiteral("<最大展开深度>");
constexpr int kDepthLimit = 12;

QString unqualified(QString name) {
    const qsizetype colon = name.lastIndexOf(QStringLiteral("::"));
    if (colon >= 0) {
        name = name.mid(colon + 2);
    }
    if (name.endsWith(QLatin1Char('*'))) {
        name.chop(1);
    }
    return name;
}

QObject *objectOf(const QVariant &value) {
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        return *static_cast<QObject *const *>(value.constData());
    }
    return nullptr;
}

bool isSet(const QVariant &value) {
    const QByteArray name = value.metaType().name();
    return name.startsWith("QSet<") || name.startsWith("std::set<") || name.startsWith("std::unordered_set<");
}

// JSON values of Qt become the plain variant forms, so that they read like any decoded JSON.
QVariant fromJson(const QVariant &value) {
    const int id = value.metaType().id();
    if (id == QMetaType::QJsonValue) {
        return value.value<QJsonValue>().toVariant();
    }
    if (id == QMetaType::QJsonObject) {
        return value.value<QJsonObject>().toVariantMap();
    }
    if (id == QMetaType::QJsonArray) {
        return value.value<QJsonArray>().toVariantList();
    }
    if (id == QMetaType::QJsonDocument) {
        const auto document = value.value<QJsonDocument>();
        return document.isArray() ? QVariant(document.array().toVariantList())
                                  : QVariant(document.object().toVariantMap());
    }
    return value;
}

std::optional<QString> numberText(const QVariant &value) {
    if (value.metaType().id() == QMetaType::Bool) {
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
    const int id = value.metaType().id();
    if (id == QMetaType::Double || id == QMetaType::Float) {
        const double number = value.toDouble();
        if (!std::isfinite(number)) {
            return std::nullopt; // the JSON writer has no form for it
        }
        const QByteArray json = QJsonDocument(QJsonArray{number}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(json.mid(1, json.size() - 2));
    }
    return !detail::isUnsignedNumber(value) ? QString::number(value.toLongLong())
                                            : QString::number(value.toULongLong());
}

// A JSON text of any kind, bare scalars included: Qt's document reader takes only objects and arrays.
std::optional<QVariant> parseAnyJson(const QByteArray &bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + bytes + "]", &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1) {
        return std::nullopt;
    }
    return document.array().first().toVariant();
}

} // namespace

/// The default text form of a value: an enumeration's key, else what the type writes to a debug stream.
QString plainDescription(const QVariant &value) {
    if (!value.isValid()) {
        return QStringLiteral("nil");
    }
    QMetaType type = value.metaType();
    if (type.id() == QMetaType::QString) {
        return value.toString();
    }
    if (detail::isNumber(value)) {
        if (const auto text = numberText(value)) {
            return *text;
        }
        return QString::number(value.toDouble());
    }
    if (type.flags().testFlag(QMetaType::IsEnumeration) && type.metaObject() != nullptr) {
        const QMetaObject *meta = type.metaObject();
        QByteArray name = type.name();
        name = name.mid(name.lastIndexOf(':') + 1);
        const int index = meta->indexOfEnumerator(name.constData());
        if (index >= 0) {
            const QMetaEnum metaEnum = meta->enumerator(index);
            const qint64 number = value.toLongLong();
            const char *key = metaEnum.valueToKey(int(number));
            if (key != nullptr) {
                return QString::fromLatin1(key);
            }
            return QString::fromLatin1(name) + QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
        }
    }
    if (type.hasRegisteredDebugStreamOperator()) {
        QString text;
        QDebug stream(&text);
        stream.nospace().noquote();
        type.debugStream(stream, value.constData());
        return text;
    }
    if (value.canConvert<QString>()) {
        return value.toString();
    }
    return unqualified(QString::fromLatin1(type.name()));
}

QString KXLogFormatter::format(const QVariant &value, int depth, bool quoteStrings) {
    if (depth >= kDepthLimit) {
        return kTooDeep;
    }
    if (value.metaType().id() == QMetaType::QVariant) {
        return format(*static_cast<const QVariant *>(value.constData()), depth, quoteStrings);
    }
    const QVariant plain = fromJson(value);
    if (!plain.isValid()) {
        return QStringLiteral("nil");
    }
    const int id = plain.metaType().id();
    if (id == QMetaType::Nullptr) {
        return QStringLiteral("null");
    }
    if (id == QMetaType::QString) {
        return quoteStrings ? QLatin1Char('"') + plain.toString() + QLatin1Char('"') : plain.toString();
    }
    if (detail::isNumber(plain)) {
        if (const auto text = numberText(plain)) {
            return *text;
        }
        return plainDescription(plain);
    }
    if (id == QMetaType::QDateTime) {
        const QDateTime time = plain.toDateTime();
        if (time.isValid()) {
            return time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
        }
        return plainDescription(plain);
    }
    if (id == QMetaType::QUrl) {
        const QString text = plain.toUrl().toString(QUrl::FullyEncoded);
        return quoteStrings ? QLatin1Char('"') + text + QLatin1Char('"') : text;
    }
    if (id == QMetaType::QByteArray) {
        const QByteArray bytes = plain.toByteArray();
        QString body;
        if (const auto parsed = parseAnyJson(bytes)) {
            body = format(*parsed, depth + 1, true);
        } else if (const auto text = decodeUtf8Strictly(bytes)) {
            body = *text;
        } else {
            body = QString::number(bytes.size()) + QStringLiteral(" bytes");
        }
        return QStringLiteral("DATA:【 ") + body + QStringLiteral(" 】");
    }
    if (plain.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        const QObject *object = objectOf(plain);
        if (object == nullptr) {
            return QStringLiteral("nil");
        }
        if (activeObjects.contains(object)) {
            return QStringLiteral("<循环引用: ") +
                   unqualified(QString::fromLatin1(object->metaObject()->className())) + QLatin1Char('>');
        }
        activeObjects.insert(object);
        QString text;
        if (const auto *representable = dynamic_cast<const KXLogRepresentable *>(object)) {
            text = format(representable->logValue(), depth + 1, quoteStrings);
        } else {
            text = formatFields(plain, object, depth);
        }
        activeObjects.remove(object);
        return text;
    }
    return formatNested(plain, depth, quoteStrings);
}

QString KXLogFormatter::formatNested(const QVariant &value, int depth, bool quoteStrings) {
    if (const auto represented = logdetail::representedValue(value)) {
        return format(*represented, depth + 1, quoteStrings);
    }
    const QString indent(depth * 2, QLatin1Char(' '));
    const QString childIndent = indent + QStringLiteral("  ");
    const auto layout = [&](const QStringList &lines, QChar open, QChar close) -> QString {
        if (lines.isEmpty()) {
            return QString(open) + close;
        }
        return QString(open) + QLatin1Char('\n') + childIndent +
               lines.join(QStringLiteral(",\n") + childIndent) + QLatin1Char('\n') + indent + close;
    };
    if (value.canConvert<QAssociativeIterable>() && value.metaType().id() != QMetaType::QString) {
        QList<std::pair<QString, QVariant>> entries;
        const QAssociativeIterable map = value.value<QAssociativeIterable>();
        for (auto it = map.begin(); it != map.end(); ++it) {
            entries.append({plainDescription(it.key()), it.value()});
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QStringList lines;
        for (const auto &[key, item] : entries) {
            lines << QLatin1Char('"') + key + QStringLiteral("\": ") + format(item, depth + 1, true);
        }
        return layout(lines, QLatin1Char('{'), QLatin1Char('}'));
    }
    if (value.canConvert<QSequentialIterable>()) {
        QStringList lines;
        const QSequentialIterable list = value.value<QSequentialIterable>();
        for (const QVariant &item : list) {
            lines << format(item, depth + 1, true);
        }
        if (isSet(value)) {
            std::sort(lines.begin(), lines.end());
        }
        return layout(lines, QLatin1Char('['), QLatin1Char(']'));
    }
    if (value.metaType().flags().testFlag(QMetaType::IsGadget)) {
        return formatFields(value, nullptr, depth);
    }
    return plainDescription(value);
}

// The readable properties of an object or gadget, its own class first, then each base class; QObject's own
// bookkeeping is left out.
QString KXLogFormatter::formatFields(const QVariant &value, const QObject *object, int depth) {
    const QMetaObject *meta = object != nullptr ? object->metaObject() : value.metaType().metaObject();
    const QString indent(depth * 2, QLatin1Char(' '));
    const QString childIndent = indent + QStringLiteral("  ");
    QStringList lines;
    for (const QMetaObject *level = meta; level != nullptr && level != &QObject::staticMetaObject;
         level = level->superClass()) {
        for (int i = level->propertyOffset(); i < level->propertyCount(); ++i) {
            const QMetaProperty property = level->property(i);
            const QVariant field =
                object != nullptr ? property.read(object) : property.readOnGadget(value.constData());
            const QString name = property.name() != nullptr && *property.name() != '\0'
                                     ? QString::fromLatin1(property.name())
                                     : QStringLiteral("?");
            lines << QLatin1Char('"') + name + QStringLiteral("\": ") + format(field, depth + 1, true);
        }
    }
    if (lines.isEmpty() || meta == nullptr) {
        return plainDescription(value);
    }
    return unqualified(QString::fromLatin1(meta->className())) + QStringLiteral(" {\n") + childIndent +
           lines.join(QStringLiteral(",\n") + childIndent) + QLatin1Char('\n') + indent + QLatin1Char('}');
}

QString KXPrettyPrinted(const QVariant &value) {
    return KXLogFormatter().format(value, 0, false);
}
QString prettyPrinted(const QVariantMap &dictionary) {
    return KXPrettyPrinted(dictionary);
}
QString prettyPrinted(const QVariantList &array) {
    return KXPrettyPrinted(array);
}
QString prettyPrinted(const QByteArray &data) {
    return KXPrettyPrinted(data);
}
QString prettyPrinted(const QObject *object) {
    return KXPrettyPrinted(QVariant::fromValue(const_cast<QObject *>(object)));
}

} // namespace velmora
