#include "platform/loginitem/LoginItem.h"

#include "platform/core/BundleInfo.h"
#include "platform/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace velmora::LoginItem {

namespace {

const QString kScheme = QStringLiteral("x-scheme-handler/velmoraoffline");

/// A string value of a desktop entry: backslash and line breaks escaped.
QString stringValue(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return text;
}

bool writeFile(const QString &path, const QString &text, QString *error) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error != nullptr) {
            *error = QStringLiteral("The folder %1 cannot be made.").arg(info.absolutePath());
        }
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        if (error != nullptr) {
            *error = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        }
        return false;
    }
    return true;
}

} // namespace

Programs Programs::besideExecutable() {
    const QString folder = BundleInfo::executableFolder();
    return {folder + QStringLiteral("/VelmoraHelper"), folder + QStringLiteral("/Velmora")};
}

QString helperIdentifier() {
    return BundleInfo::identifier() + QStringLiteral("Helper");
}

QString autostartPath() {
    return Folders::autostart() + QLatin1Char('/') + helperIdentifier() + QStringLiteral(".desktop");
}

QString schemeHandlerPath() {
    return Folders::dataHome() + QStringLiteral("/applications/") + BundleInfo::identifier() +
           QStringLiteral(".desktop");
}

QString mimeAppsPath() {
    return Folders::configHome() + QStringLiteral("/mimeapps.list");
}

QString execArgument(const QString &argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    for (const QChar c : argument) {
        quote = quote || reserved.contains(c);
    }
    QString quoted;
    for (const QChar c : argument) {
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                      c == QLatin1Char('\\'))) {
            quoted += QLatin1Char('\\');
        }
        // A lone percent sign would start a field code.
        quoted += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
    }
    return stringValue(quote ? QLatin1Char('"') + quoted + QLatin1Char('"') : quoted);
}

QString execLine(const QString &program, const QStringList &fieldCodes) {
    QStringList parts{execArgument(program)};
    parts << fieldCodes;
    return parts.join(QLatin1Char(' '));
}

QString autostartEntry(const QString &helperProgram) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Velmora\n"
                          "Comment=Starts Velmora in the background at login\n"
                          "TryExec=%1\n"
                          "Exec=%2\n"
                          "Icon=%3\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(stringValue(helperProgram), execLine(helperProgram), BundleInfo::identifier());
}

QString schemeHandlerEntry(const QString &mainProgram) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Velmora\n"
                          "GenericName=Quick replies\n"
                          "Comment=Types your saved replies into any application\n"
                          "TryExec=%1\n"
                          "Exec=%2\n"
                          "Icon=%3\n"
                          "Terminal=false\n"
                          "Categories=Utility;\n"
                          "MimeType=%4;\n"
                          "StartupWMClass=Velmora\n")
        .arg(stringValue(mainProgram), execLine(mainProgram, {QStringLiteral("%u")}),
             BundleInfo::identifier(), kScheme);
}

QString withDefaultApplication(const QString &mimeApps, const QString &mimeType, const QString &entry) {
    QStringList lines = mimeApps.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    const QString line = mimeType + QLatin1Char('=') + entry + QLatin1Char(';');
    qsizetype group = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == QStringLiteral("[Default Applications]")) {
            group = i;
            break;
        }
    }
    if (group < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) {
            lines << QString();
        }
        lines << QStringLiteral("[Default Applications]") << line;
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    qsizetype end = group + 1;
    while (end < lines.size() && !lines[end].trimmed().startsWith(QLatin1Char('['))) {
        ++end;
    }
    for (qsizetype i = group + 1; i < end; ++i) {
        const QString key = lines[i].section(QLatin1Char('='), 0, 0).trimmed();
        if (key == mimeType) {
            lines[i] = line;
            return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
    }
    // After the group's last entry, before any blank lines that part it from the next group.
    qsizetype at = end;
    while (at > group + 1 && lines[at - 1].trimmed().isEmpty()) {
        --at;
    }
    lines.insert(at, line);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString handlerProgram(const QString &mainProgram) {
    static const QRegularExpression blank(QStringLiteral("\\s"));
    if (!mainProgram.contains(blank)) {
        return mainProgram;
    }
    // The generic opener of xdg-utils splits Exec at blanks whatever the quoting says, so a program whose
    // path has blanks is named through a link that has none, where there is such a place.
    const QString link = Folders::data() + QStringLiteral("/bin/Velmora");
    if (link.contains(blank) || !QDir().mkpath(QFileInfo(link).absolutePath())) {
        return mainProgram;
    }
    QFile::remove(link);
    return QFile::link(mainProgram, link) ? link : mainProgram;
}

bool ensureSchemeHandler(const QString &mainProgram, QString *error) {
    if (!writeFile(schemeHandlerPath(), schemeHandlerEntry(handlerProgram(mainProgram)), error)) {
        return false;
    }
    QString existing;
    QFile mimeApps(mimeAppsPath());
    if (mimeApps.exists()) {
        if (!mimeApps.open(QIODevice::ReadOnly)) {
            if (error != nullptr) {
                *error =
                    QStringLiteral("%1 cannot be read: %2").arg(mimeApps.fileName(), mimeApps.errorString());
            }
            return false;
        }
        existing = QString::fromUtf8(mimeApps.readAll());
        mimeApps.close();
    }
    const QString id = BundleInfo::identifier() + QStringLiteral(".desktop");
    const QString updated = withDefaultApplication(existing, kScheme, id);
    return updated == existing || writeFile(mimeApps.fileName(), updated, error);
}

bool setEnabled(bool enabled, const Programs &programs, QString *error) {
    const QString path = autostartPath();
    if (!enabled) {
        if (QFile::exists(path) && !QFile::remove(path)) {
            if (error != nullptr) {
                *error = QStringLiteral("%1 cannot be removed.").arg(path);
            }
            return false;
        }
        return true;
    }
    if (!QFileInfo(programs.helper).isExecutable()) {
        if (error != nullptr) {
            *error = QStringLiteral("The helper program %1 is missing.").arg(programs.helper);
        }
        return false;
    }
    // The handler first: an autostart entry whose scheme nobody opens would start nothing.
    if (!ensureSchemeHandler(programs.main, error)) {
        return false;
    }
    return writeFile(path, autostartEntry(programs.helper), error);
}

bool isEnabled() {
    QFile file(autostartPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    return text.contains(QStringLiteral("[Desktop Entry]")) &&
           !text.contains(QStringLiteral("\nHidden=true"));
}

} // namespace velmora::LoginItem
