#include "foundation/system/OS.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>

namespace velmora::OS {

namespace {

std::optional<qint64> decimal(const QString &part) {
    bool ok = false;
    const qint64 value = part.toLongLong(&ok, 10);
    // toLongLong allows blanks around the number; a version part does not.
    if (!ok || part.trimmed() != part) {
        return std::nullopt;
    }
    return value;
}

QString readOsRelease() {
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            return QString::fromUtf8(file.readAll());
        }
    }
    return {};
}

} // namespace

std::optional<OSVersion> parseVersion(const QString &text) {
    QList<qint64> numbers;
    for (const QString &part : text.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        if (const auto number = decimal(part)) {
            numbers << *number;
        }
    }
    if (numbers.isEmpty()) {
        return std::nullopt;
    }
    return OSVersion{numbers.value(0), numbers.value(1), numbers.value(2)};
}

QString versionIdFromOsRelease(const QString &text) {
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QStringLiteral("VERSION_ID="))) {
            continue;
        }
        QString value = trimmed.mid(int(sizeof("VERSION_ID=")) - 1);
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
            value.back() == value.front()) {
            value = value.mid(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

OSVersion current() {
    static const OSVersion version = [] {
        QString text = versionIdFromOsRelease(readOsRelease());
        if (text.isEmpty()) {
            text = QSysInfo::productVersion();
        }
        return parseVersion(text).value_or(OSVersion{});
    }();
    return version;
}

QString currentVersion() {
    static const QString text = [] {
        const OSVersion version = current();
        return QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.patch);
    }();
    return text;
}

bool is26OrLater() {
    return true;
}

bool sameOrLater(const QString &than, const OSVersion &running) {
    const auto version = parseVersion(than);
    return version.has_value() && running >= *version;
}

bool sameOrLater(const QString &than) {
    return sameOrLater(than, current());
}

bool between(const QString &min, const QString &max, const OSVersion &running) {
    const auto low = parseVersion(min);
    const auto high = parseVersion(max);
    return low.has_value() && high.has_value() && *low <= running && running < *high;
}

bool between(const QString &min, const QString &max) {
    return between(min, max, current());
}

} // namespace velmora::OS
