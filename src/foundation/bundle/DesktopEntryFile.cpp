#include "foundation/bundle/DesktopEntryFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace velmora::ext {

namespace {

QString unescapeValue(const QString &raw) {
    QString value;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
            value += c;
            continue;
        }
        const QChar next = raw.at(++i);
        switch (next.unicode()) {
        case u's':
            value += QLatin1Char(' ');
            break;
        case u'n':
            value += QLatin1Char('\n');
            break;
        case u't':
            value += QLatin1Char('\t');
            break;
        case u'r':
            value += QLatin1Char('\r');
            break;
        default:
            value += next; // "\\" and the escapes of the Exec quoting pass on
            if (next != QLatin1Char('\\')) {
                value.insert(value.size() - 1, QLatin1Char('\\'));
            }
        }
    }
    return value;
}

// The Exec line's own quoting: blanks separate, double quotes group, and inside them a backslash quotes
// one of " ` $ \.
std::optional<QStringList> splitExec(const QString &exec) {
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                word += exec.at(++i);
            } else {
                word += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord) {
                words << word;
            }
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    if (inWord) {
        words << word;
    }
    return words;
}

} // namespace

std::optional<DesktopEntryFile> DesktopEntryFile::read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return parse(QString::fromUtf8(file.readAll()), path);
}

std::optional<DesktopEntryFile> DesktopEntryFile::parse(const QString &text, const QString &path) {
    DesktopEntryFile entry;
    entry.m_path = path;
    bool inMainGroup = false;
    bool found = false;
    for (const QString &rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            found = found || inMainGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inMainGroup || equals <= 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        if (!entry.m_values.contains(key)) {
            entry.m_values.insert(key, unescapeValue(line.mid(equals + 1).trimmed()));
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return entry;
}

std::optional<QString> DesktopEntryFile::value(const QString &key) const {
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<QString> DesktopEntryFile::localizedValue(const QString &key) const {
    QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.isEmpty()) {
        locale = qEnvironmentVariable("LC_MESSAGES");
    }
    if (locale.isEmpty()) {
        locale = qEnvironmentVariable("LANG");
    }
    QString modifier;
    if (const qsizetype at = locale.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = locale.mid(at);
        locale.truncate(at);
    }
    locale = locale.section(QLatin1Char('.'), 0, 0);
    const QString language = locale.section(QLatin1Char('_'), 0, 0);
    QStringList candidates;
    if (!locale.isEmpty()) {
        if (!modifier.isEmpty()) {
            candidates << locale + modifier;
        }
        candidates << locale;
        if (!modifier.isEmpty()) {
            candidates << language + modifier;
        }
        candidates << language;
    }
    for (const QString &candidate : candidates) {
        if (const auto found = value(key + QLatin1Char('[') + candidate + QLatin1Char(']'))) {
            return found;
        }
    }
    return value(key);
}

bool DesktopEntryFile::isHidden() const {
    return value(QStringLiteral("Hidden")).value_or(QString()) == QLatin1String("true");
}

std::optional<QStringList> DesktopEntryFile::command(const QStringList &arguments) const {
    const auto exec = value(QStringLiteral("Exec"));
    if (!exec) {
        return std::nullopt;
    }
    const auto words = splitExec(*exec);
    if (!words || words->isEmpty()) {
        return std::nullopt;
    }
    QStringList result;
    bool placed = false;
    for (const QString &word : *words) {
        if (word == QLatin1String("%f") || word == QLatin1String("%u")) {
            if (!arguments.isEmpty()) {
                result << arguments.first();
            }
            placed = true;
        } else if (word == QLatin1String("%F") || word == QLatin1String("%U")) {
            result << arguments;
            placed = true;
        } else if (word == QLatin1String("%i")) {
            if (const auto icon = value(QStringLiteral("Icon")); icon && !icon->isEmpty()) {
                result << QStringLiteral("--icon") << *icon;
            }
        } else if (word == QLatin1String("%c")) {
            result << localizedValue(QStringLiteral("Name")).value_or(QString());
        } else if (word == QLatin1String("%k")) {
            result << m_path;
        } else if (word.size() == 2 && word.startsWith(QLatin1Char('%')) && word != QLatin1String("%%")) {
            continue; // a deprecated field code
        } else {
            QString literal = word;
            literal.replace(QStringLiteral("%%"), QStringLiteral("%"));
            result << literal;
        }
    }
    if (!placed) {
        result << arguments;
    }
    return result;
}

QString desktopFileId(const QString &applicationsFolder, const QString &entryPath) {
    QString relative = QDir(applicationsFolder).relativeFilePath(entryPath);
    relative.replace(QLatin1Char('/'), QLatin1Char('-'));
    return relative;
}

} // namespace velmora::ext
