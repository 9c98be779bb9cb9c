#include "foundation/bundle/Workspace.h"

#include "foundation/bundle/DesktopEntryFile.h"
#include "foundation/crypto/DiagnosticLine.h"
#include "platform/workspace/DesktopEntries.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace velmora::ext {

namespace {

const QString kSuffix = QStringLiteral(".desktop");

QString normalizedId(const QString &bundleId) {
    return bundleId.endsWith(kSuffix) ? bundleId : bundleId + kSuffix;
}

QStringList applicationFolders() {
    QStringList folders;
    for (const QString &data : xdgDataFolders()) {
        folders << QDir::cleanPath(data + QStringLiteral("/applications"));
    }
    folders.removeDuplicates();
    return folders;
}

// Every entry of one applications folder, by desktop-file id.
QList<std::pair<QString, QString>> entriesIn(const QString &folder) {
    QList<std::pair<QString, QString>> entries;
    QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.append({desktopFileId(folder, path), path});
    }
    return entries;
}

// Runs the entry's program with the arguments, detached, no shell. The launch is recorded in the child's
// environment as desktop launchers do, so that AppIsRunning() can find it again.
bool launchEntry(const QString &entryPath, const QStringList &arguments, QString *error = nullptr) {
    const auto entry = DesktopEntryFile::read(entryPath);
    const auto command = entry ? entry->command(arguments) : std::nullopt;
    if (!command) {
        if (error != nullptr) {
            *error = QStringLiteral("no usable Exec in the entry");
        }
        return false;
    }
    QString program = command->first();
    if (!QDir::isAbsolutePath(program)) {
        program = QStandardPaths::findExecutable(program);
    }
    if (program.isEmpty()) {
        if (error != nullptr) {
            *error = QStringLiteral("program not found: ") + command->first();
        }
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(command->mid(1));
    process.setStandardInputFile(QProcess::nullDevice());
    if (const auto folder = entry->value(QStringLiteral("Path")); folder && !folder->isEmpty()) {
        process.setWorkingDirectory(*folder);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE"), entryPath);
    process.setProcessEnvironment(environment);
    const bool started = process.startDetached();
    if (!started && error != nullptr) {
        *error = process.errorString();
    }
    return started;
}

void later(QObject *context, std::function<void()> call) {
    QObject *target = context != nullptr ? context : QCoreApplication::instance();
    if (target == nullptr) {
        call();
        return;
    }
    QMetaObject::invokeMethod(target, std::move(call), Qt::QueuedConnection);
}

QByteArray readProcFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int compareVersions(const QString &a, const QString &b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a.at(endA).isDigit()) {
                ++endA;
            }
            while (endB < b.size() && b.at(endB).isDigit()) {
                ++endB;
            }
            // Compare by value without converting, so that any length works: drop leading zeros first.
            QStringView left = QStringView(a).mid(i, endA - i);
            QStringView right = QStringView(b).mid(j, endB - j);
            while (left.size() > 1 && left.front() == QLatin1Char('0')) {
                left = left.mid(1);
            }
            while (right.size() > 1 && right.front() == QLatin1Char('0')) {
                right = right.mid(1);
            }
            if (left.size() != right.size()) {
                return left.size() < right.size() ? -1 : 1;
            }
            if (const int order = left.compare(right); order != 0) {
                return order < 0 ? -1 : 1;
            }
            i = endA;
            j = endB;
            continue;
        }
        if (a.at(i) != b.at(j)) {
            return a.at(i) < b.at(j) ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}

std::optional<QString> chooseAppCandidate(const QList<AppCandidate> &candidates) {
    QList<AppCandidate> kept;
    for (const AppCandidate &candidate : candidates) {
        if (!candidate.path.contains(QStringLiteral("/Library/Developer/Xcode/"))) {
            kept << candidate;
        }
    }
    if (kept.isEmpty()) {
        return std::nullopt;
    }
    std::stable_sort(kept.begin(), kept.end(), [](const AppCandidate &a, const AppCandidate &b) {
        return compareVersions(a.version, b.version) > 0;
    });
    for (const AppCandidate &candidate : kept) {
        if (candidate.path.startsWith(QStringLiteral("/Applications"))) {
            return candidate.path;
        }
    }
    return kept.first().path;
}

QStringList appEntryPaths(const QString &bundleId) {
    const QString id = normalizedId(bundleId);
    QStringList paths;
    for (const QString &folder : applicationFolders()) {
        for (const auto &[entryId, path] : entriesIn(folder)) {
            if (entryId != id) {
                continue;
            }
            const auto entry = DesktopEntryFile::read(path);
            if (entry && entry->isHidden()) {
                return paths; // a hidden entry takes away every copy below it
            }
            paths << path;
        }
    }
    return paths;
}

std::optional<QUrl> AppUrl(const QString &bundleId) {
    QList<AppCandidate> candidates;
    for (const QString &path : appEntryPaths(bundleId)) {
        candidates << AppCandidate{path, AppVersion(QUrl::fromLocalFile(path)).value_or(QStringLiteral("0"))};
    }
    const auto chosen = chooseAppCandidate(candidates);
    if (!chosen) {
        return std::nullopt;
    }
    return QUrl::fromLocalFile(*chosen);
}

bool AppIsInstalled(const QString &bundleId) {
    const auto url = AppUrl(bundleId);
    return url.has_value() && QFileInfo::exists(url->toLocalFile());
}

std::optional<QString> AppInfoValue(const QString &key, const QUrl &appUrl) {
    if (!appUrl.isLocalFile()) {
        return std::nullopt;
    }
    const auto entry = DesktopEntryFile::read(appUrl.toLocalFile());
    return entry ? entry->value(key) : std::nullopt;
}

std::optional<QString> AppInfoValue(const QString &key, const QString &bundleId) {
    const auto url = AppUrl(bundleId);
    return url ? AppInfoValue(key, *url) : std::nullopt;
}

std::optional<QString> AppVersion(const QUrl &appUrl) {
    return AppInfoValue(QString::fromLatin1(kAppVersionKey), appUrl);
}

std::optional<QString> AppVersion(const QString &bundleId) {
    const auto url = AppUrl(bundleId);
    return url ? AppVersion(*url) : std::nullopt;
}

bool AppIsRunning(const QString &bundleId) {
    const QString id = normalizedId(bundleId);
    const QStringList paths = appEntryPaths(bundleId);
    QString program;
    QStringList fixedArguments;
    if (!paths.isEmpty()) {
        if (const auto entry = DesktopEntryFile::read(paths.first())) {
            if (const auto command = entry->command()) {
                program = command->first();
                if (!QDir::isAbsolutePath(program)) {
                    program = QStandardPaths::findExecutable(program);
                }
                program = QFileInfo(program).canonicalFilePath();
                fixedArguments = command->mid(1);
            }
        }
    }
    const QByteArray launchedKey = "GIO_LAUNCHED_DESKTOP_FILE=";
    const QString self = QString::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!pid.front().isDigit() || pid == self) {
            continue;
        }
        const QString base = QStringLiteral("/proc/") + pid;
        for (const QByteArray &variable : readProcFile(base + QStringLiteral("/environ")).split('\0')) {
            if (!variable.startsWith(launchedKey)) {
                continue;
            }
            const QString launched = QFile::decodeName(variable.mid(launchedKey.size()));
            if (paths.contains(launched) || QFileInfo(launched).fileName() == id) {
                return true;
            }
        }
        if (program.isEmpty() || QFileInfo(base + QStringLiteral("/exe")).canonicalFilePath() != program) {
            continue;
        }
        // The same program with the entry's own arguments first (an interpreter alone proves nothing).
        QStringList arguments;
        for (const QByteArray &argument : readProcFile(base + QStringLiteral("/cmdline")).split('\0')) {
            arguments << QFile::decodeName(argument);
        }
        if (arguments.mid(1, fixedArguments.size()) == fixedArguments) {
            return true;
        }
    }
    return false;
}

void RunAppWithBundleID(const QString &bundleId, const std::optional<QStringList> &arguments, bool activates,
                        std::function<void(bool)> completion, QObject *context) {
    Q_UNUSED(activates) // raising the new window is the window manager's decision
    const auto complete = [&](bool result) {
        if (completion) {
            completion(result);
        }
    };
    if (AppIsRunning(bundleId)) {
        complete(true);
        return;
    }
    const QStringList paths = appEntryPaths(bundleId);
    if (paths.isEmpty()) {
        complete(false);
        return;
    }
    const bool started = launchEntry(paths.first(), arguments.value_or(QStringList{}));
    if (completion) {
        later(context, [completion, started] { completion(started); });
    }
}

void RunAppWithName(const QString &name, double delay, std::function<void()> success, QObject *context) {
    const QString wanted = name.normalized(QString::NormalizationForm_C);
    QStringList seen;
    std::optional<QString> firstMatch;
    bool running = false;
    for (const QString &folder : applicationFolders()) {
        for (const auto &[id, path] : entriesIn(folder)) {
            if (seen.contains(id)) {
                continue; // a copy higher up stands for this id
            }
            seen << id;
            const auto entry = DesktopEntryFile::read(path);
            if (!entry || entry->isHidden()) {
                continue;
            }
            const auto shown = entry->localizedValue(QStringLiteral("Name"));
            const bool matches = (shown && shown->normalized(QString::NormalizationForm_C) == wanted) ||
                                 entry->value(QStringLiteral("Name")).value_or(QString()) == wanted;
            if (!matches) {
                continue;
            }
            if (!firstMatch) {
                firstMatch = path;
            }
            if (AppIsRunning(id)) {
                running = true;
                break;
            }
        }
        if (running) {
            break;
        }
    }
    if (!running && (!firstMatch || !launchEntry(*firstMatch, {}))) {
        return; // nothing started: the caller is not told
    }
    if (!success) {
        return;
    }
    if (delay > 0) {
        QObject *target = context != nullptr ? context : QCoreApplication::instance();
        QTimer::singleShot(int(delay * 1000), target, std::move(success));
    } else {
        success();
    }
}

void RunAppAtPath(const QString &path, const std::function<void(bool)> &completion) {
    QString error;
    bool started = false;
    if (path.endsWith(kSuffix)) {
        started = launchEntry(path, {}, &error);
    } else if (QFileInfo(path).isExecutable() && QFileInfo(path).isFile()) {
        started = QProcess::startDetached(path, {});
        if (!started) {
            error = QStringLiteral("the program did not start");
        }
    } else {
        error = QStringLiteral("no application at that path");
    }
    if (!started) {
        writeDiagnosticLine(
            QString(QStringLiteral("RunAppWithPath: ") + path + QStringLiteral(", error: ") + error)
                .toUtf8());
    }
    if (completion) {
        completion(started);
    }
}

} // namespace velmora::ext
