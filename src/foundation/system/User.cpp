#include "foundation/system/User.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace velmora::User {

namespace {

// logind's state files are KEY=value lines.
QHash<QString, QString> readKeyValues(const QString &path) {
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return values;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.startsWith('#')) {
            values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
    }
    return values;
}

struct Account {
    QString name;
    QString home;
    QString gecos;
};

std::optional<Account> account(uid_t uid) {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd *result = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr) {
        return std::nullopt;
    }
    return Account{QString::fromLocal8Bit(entry.pw_name), QFile::decodeName(entry.pw_dir),
                   QString::fromLocal8Bit(entry.pw_gecos)};
}

bool isLoginScreen(const std::optional<ConsoleUser> &user) {
    return !user || user->name.isEmpty() || user->isGreeter ||
           user->name.toLower() == QLatin1String("loginwindow");
}

} // namespace

QString defaultRunFolder() {
    return QStringLiteral("/run/systemd");
}

std::optional<ConsoleUser> consoleUser(const QString &runFolder) {
    const auto seat = readKeyValues(runFolder + QStringLiteral("/seats/seat0"));
    const QString session = seat.value(QStringLiteral("ACTIVE"));
    bool ok = false;
    const qint64 uid = seat.value(QStringLiteral("ACTIVE_UID")).toLongLong(&ok);
    if (session.isEmpty() || !ok) {
        return std::nullopt;
    }
    const auto details = readKeyValues(runFolder + QStringLiteral("/sessions/") + QDir(session).dirName());
    ConsoleUser user;
    user.uid = uid;
    user.isGreeter = details.value(QStringLiteral("CLASS")) == QLatin1String("greeter");
    user.name = details.value(QStringLiteral("USER"));
    if (user.name.isEmpty()) {
        if (const auto entry = account(uid_t(uid))) {
            user.name = entry->name;
        }
    }
    return user;
}

QString home(const QString &runFolder) {
    const auto user = consoleUser(runFolder);
    const uid_t uid = isLoginScreen(user) ? getuid() : uid_t(user->uid);
    const auto entry = account(uid);
    if (!entry || entry->home.isEmpty()) {
        return QDir::homePath();
    }
    return entry->home;
}

QString name(const QString &runFolder) {
    const QString path = home(runFolder);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString loginName() {
    const auto entry = account(geteuid());
    return entry ? entry->name : QString();
}

QString fullName() {
    const auto entry = account(geteuid());
    return entry ? entry->gecos.section(QLatin1Char(','), 0, 0) : QString();
}

bool isLoginWindow(const QString &runFolder) {
    return isLoginScreen(consoleUser(runFolder));
}

} // namespace velmora::User
