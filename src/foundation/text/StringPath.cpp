#include "foundation/text/StringPath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <pwd.h>
#include <vector>

namespace velmora::ext {

namespace {

// Repeated slashes become one and a trailing slash goes, except for the root itself.
QString fixSlashes(const QString &path) {
    QString result;
    result.reserve(path.size());
    for (const QChar c : path) {
        if (c == QLatin1Char('/') && result.endsWith(QLatin1Char('/'))) {
            continue;
        }
        result += c;
    }
    if (result.size() > 1 && result.endsWith(QLatin1Char('/'))) {
        result.chop(1);
    }
    return result;
}

std::optional<QString> homeOf(const QString &user) {
    if (user.isEmpty()) {
        return QDir::homePath();
    }
    const passwd *entry = getpwnam(user.toLocal8Bit().constData());
    if (entry == nullptr || entry->pw_dir == nullptr) {
        return std::nullopt;
    }
    return QFile::decodeName(entry->pw_dir);
}

QString expandTilde(const QString &path) {
    if (!path.startsWith(QLatin1Char('~'))) {
        return path;
    }
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    const QString user = path.mid(1, slash < 0 ? -1 : slash - 1);
    const auto home = homeOf(user);
    if (!home) {
        return path;
    }
    return slash < 0 ? *home : *home + path.mid(slash);
}

// Where the extension's dot stands in the fixed path, or -1.
qsizetype extensionDot(const QString &fixed) {
    const qsizetype start = fixed.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = fixed.lastIndexOf(QLatin1Char('.'));
    if (dot <= start || dot == fixed.size() - 1) {
        return -1;
    }
    return dot;
}

} // namespace

QString lastPathComponent(const QString &path) {
    const QString fixed = fixSlashes(path);
    if (fixed == QLatin1String("/")) {
        return fixed;
    }
    return fixed.mid(fixed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString deletingLastPathComponent(const QString &path) {
    const QString fixed = fixSlashes(path);
    const qsizetype slash = fixed.lastIndexOf(QLatin1Char('/'));
    if (fixed == QLatin1String("/") || slash < 0) {
        return slash < 0 ? QString() : fixed;
    }
    return slash == 0 ? QStringLiteral("/") : fixed.left(slash);
}

QString pathExtension(const QString &path) {
    const QString fixed = fixSlashes(path);
    const qsizetype dot = extensionDot(fixed);
    return dot < 0 ? QString() : fixed.mid(dot + 1);
}

QString deletingPathExtension(const QString &path) {
    const QString fixed = fixSlashes(path);
    const qsizetype dot = extensionDot(fixed);
    return dot < 0 ? fixed : fixed.left(dot);
}

QStringList pathComponents(const QString &path) {
    const QString fixed = fixSlashes(path);
    QStringList components;
    if (fixed.startsWith(QLatin1Char('/'))) {
        components << QStringLiteral("/");
    }
    components << fixed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return components;
}

QString standardizingPath(const QString &path) {
    const QString expanded = fixSlashes(expandTilde(path));
    const bool absolute = expanded.startsWith(QLatin1Char('/'));
    QStringList kept;
    for (const QString &component : expanded.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (component == QLatin1String(".")) {
            continue;
        }
        if (absolute && component == QLatin1String("..")) {
            if (!kept.isEmpty()) {
                kept.removeLast();
            }
            continue;
        }
        kept << component;
    }
    const QString joined = kept.join(QLatin1Char('/'));
    if (absolute) {
        return QLatin1Char('/') + joined;
    }
    return joined;
}

QString resolvingSymlinksInPath(const QString &path) {
    const QString standard = standardizingPath(path);
    if (!standard.startsWith(QLatin1Char('/'))) {
        return standard;
    }
    // Resolve the longest part that exists; what does not exist yet is kept as written.
    QStringList rest;
    QString existing = standard;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        rest.prepend(lastPathComponent(existing));
        existing = deletingLastPathComponent(existing);
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved.isEmpty()) {
        resolved = existing;
    }
    for (const QString &component : rest) {
        resolved = appendingPathComponent(resolved, component);
    }
    return standardizingPath(resolved);
}

QUrl fileUrl(const QString &path) {
    return QUrl::fromLocalFile(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

std::optional<QUrl> url(const QString &text) {
    const QUrl parsed(text, QUrl::StrictMode);
    if (text.isEmpty() || !parsed.isValid()) {
        return std::nullopt;
    }
    return parsed;
}

QString appendingPathComponent(const QString &path, const QString &component) {
    if (path.isEmpty()) {
        return fixSlashes(component);
    }
    return fixSlashes(path + QLatin1Char('/') + component);
}

std::optional<QString> appendingPathExtension(const QString &path, const QString &extension) {
    const QString fixed = fixSlashes(path);
    if (extension.contains(QLatin1Char('/')) || fixed.isEmpty() || fixed == QLatin1String("/")) {
        return std::nullopt;
    }
    return fixed + QLatin1Char('.') + extension;
}

QString shellFilePath(const QString &text) {
    if (text.isEmpty()) {
        return QStringLiteral("''");
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

namespace {

struct WordChar {
    QChar c;
    bool quoted = false;
};
using Word = std::vector<WordChar>;

std::optional<std::vector<Word>> splitWords(const QString &text) {
    enum class Quote { None, Single, Double };
    std::vector<Word> words;
    Word word;
    bool inWord = false;
    Quote quote = Quote::None;
    const auto finish = [&] {
        if (inWord) {
            words.push_back(word);
        }
        word.clear();
        inWord = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (quote == Quote::Single) {
            if (c == QLatin1Char('\'')) {
                quote = Quote::None;
            } else {
                word.push_back({c, true});
            }
        } else if (quote == Quote::Double) {
            if (c == QLatin1Char('"')) {
                quote = Quote::None;
            } else if (c == QLatin1Char('\\') && QStringView(u"$`\"\\\n").contains(next) && !next.isNull()) {
                if (next != QLatin1Char('\n')) {
                    word.push_back({next, true});
                }
                ++i;
            } else {
                word.push_back({c, true});
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            finish();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c == QLatin1Char('\'') ? Quote::Single : Quote::Double;
            inWord = true;
        } else if (c == QLatin1Char('\\') && !next.isNull()) {
            if (next != QLatin1Char('\n')) {
                word.push_back({next, true});
                inWord = true;
            }
            ++i;
        } else {
            word.push_back({c, false});
            inWord = true;
        }
    }
    if (quote != Quote::None) {
        return std::nullopt; // an unclosed quote
    }
    finish();
    return words;
}

bool isWildcard(const WordChar &c) {
    return !c.quoted && (c.c == QLatin1Char('*') || c.c == QLatin1Char('?') || c.c == QLatin1Char('['));
}

QString plainText(const Word &word, size_t from = 0, size_t to = SIZE_MAX) {
    QString text;
    for (size_t i = from; i < std::min(to, word.size()); ++i) {
        text += word[i].c;
    }
    return text;
}

// One component of a pattern as an anchored regular expression; quoted characters stand for themselves.
QRegularExpression componentPattern(const Word &component) {
    QString pattern;
    for (size_t i = 0; i < component.size(); ++i) {
        const WordChar &c = component[i];
        if (c.quoted || (c.c != QLatin1Char('*') && c.c != QLatin1Char('?') && c.c != QLatin1Char('['))) {
            pattern += QRegularExpression::escape(QString(c.c));
        } else if (c.c == QLatin1Char('*')) {
            pattern += QStringLiteral("[^/]*");
        } else if (c.c == QLatin1Char('?')) {
            pattern += QStringLiteral("[^/]");
        } else {
            size_t j = i + 1;
            QString set;
            if (j < component.size() && !component[j].quoted &&
                (component[j].c == QLatin1Char('!') || component[j].c == QLatin1Char('^'))) {
                set += QLatin1Char('^');
                ++j;
            }
            const size_t first = j;
            for (; j < component.size(); ++j) {
                const WordChar &member = component[j];
                if (member.c == QLatin1Char(']') && !member.quoted && j > first) {
                    break;
                }
                if (member.c == QLatin1Char('-') && !member.quoted && j > first && j + 1 < component.size() &&
                    component[j + 1].c != QLatin1Char(']')) {
                    set += QLatin1Char('-');
                } else {
                    set += QRegularExpression::escape(QString(member.c));
                }
            }
            if (j >= component.size()) {
                pattern += QStringLiteral("\\["); // no closing bracket: a plain "["
            } else {
                pattern += QLatin1Char('[') + set + QLatin1Char(']');
                i = j;
            }
        }
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

std::vector<Word> splitAtSlashes(const Word &word) {
    std::vector<Word> components(1);
    for (const WordChar &c : word) {
        if (c.c == QLatin1Char('/')) {
            components.emplace_back();
        } else {
            components.back().push_back(c);
        }
    }
    return components;
}

QStringList expandPattern(const Word &word) {
    const std::vector<Word> components = splitAtSlashes(word);
    // The first component is empty for an absolute pattern.
    QStringList bases{components.front().empty() && !word.empty() && word.front().c == QLatin1Char('/')
                          ? QStringLiteral("/")
                          : QString()};
    const size_t start = bases.front().isEmpty() ? 0 : 1;
    for (size_t index = start; index < components.size(); ++index) {
        const Word &component = components[index];
        QStringList next;
        const bool wild = std::any_of(component.begin(), component.end(), isWildcard);
        for (const QString &base : std::as_const(bases)) {
            const QString prefix = base.isEmpty()
                                       ? QString()
                                       : (base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
            if (!wild) {
                next << prefix + plainText(component);
                continue;
            }
            const QRegularExpression pattern = componentPattern(component);
            const bool dots = !component.empty() && component.front().c == QLatin1Char('.');
            QDir folder(base.isEmpty() ? QStringLiteral(".") : base);
            QStringList names =
                folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            std::sort(names.begin(), names.end());
            for (const QString &name : names) {
                if ((name.startsWith(QLatin1Char('.')) && !dots) || !pattern.match(name).hasMatch()) {
                    continue;
                }
                next << prefix + name;
            }
        }
        bases = next;
    }
    QStringList matches;
    for (const QString &path : std::as_const(bases)) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink()) {
            matches << path;
        }
    }
    return matches;
}

} // namespace

QStringList parseFilePaths(const QString &text) {
    const auto words = splitWords(text);
    if (!words) {
        return {};
    }
    QStringList paths;
    for (Word word : *words) {
        // A tilde at the start, unquoted, names a home folder up to the first slash.
        if (!word.empty() && word.front().c == QLatin1Char('~') && !word.front().quoted) {
            size_t end = 1;
            while (end < word.size() && word[end].c != QLatin1Char('/')) {
                ++end;
            }
            const auto home = homeOf(plainText(word, 1, end));
            if (!home) {
                return {};
            }
            Word expanded;
            for (const QChar c : *home) {
                expanded.push_back({c, true});
            }
            expanded.insert(expanded.end(), word.begin() + qsizetype(end), word.end());
            word = expanded;
        }
        if (std::any_of(word.begin(), word.end(), isWildcard)) {
            const QStringList matches = expandPattern(word);
            if (matches.isEmpty()) {
                return {}; // a pattern that matches nothing spoils the whole list
            }
            paths << matches;
        } else if (!word.empty()) {
            paths << plainText(word);
        }
    }
    return paths;
}

} // namespace velmora::ext
