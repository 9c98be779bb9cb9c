#include "foundation/process/Process.h"

#include "foundation/log/KXLog.h"
#include "foundation/process/AppRelaunch.h"
#include "foundation/text/StringText.h"
#include "foundation/text/Utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace velmora::ext {

namespace {

const QString kOpener = QStringLiteral("xdg-open");

QString withoutQuery(const QString &text) {
    qsizetype end = text.size();
    for (const QChar mark : {QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = text.indexOf(mark);
        if (at >= 0) {
            end = std::min(end, at);
        }
    }
    return text.left(end);
}

bool startOpener(const QUrl &url) {
    return QProcess::startDetached(kOpener, {url.toString(QUrl::FullyEncoded)});
}

QString trimmed(const QString &text) {
    const CharacterSet blanks = CharacterSet::whitespaceAndNewlines();
    return trimmingPrefixCharacters(trimmingSuffixCharacters(text, blanks), blanks);
}

} // namespace

bool OpenUrl(const QString &address) {
    KXLog({QString(QStringLiteral("Open url: ") + withoutQuery(address))}, {},
          KXLogSite::named(QStringLiteral("OpenUrl(_:)")));
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid() || url.isRelative()) {
        return false;
    }
    return startOpener(url);
}

bool OpenUrl(const QUrl &url) {
    KXLog({QString(QStringLiteral("Open url: ") +
                   url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment))},
          {}, KXLogSite::named(QStringLiteral("OpenUrl(_:)")));
    if (!url.isValid() || url.isRelative()) {
        return false;
    }
    return startOpener(url);
}

bool OpenLocalPath(const QString &path) {
    const QString function = QStringLiteral("OpenLocalPath(_:)");
    const KXLogSite site = KXLogSite::named(function);
    QProcess opener;
    opener.setProcessChannelMode(QProcess::MergedChannels);
    opener.setStandardInputFile(QProcess::nullDevice());
    opener.start(kOpener, {QFileInfo(path).absoluteFilePath()});
    if (!opener.waitForStarted(-1)) {
        KXLog({QString(function + QStringLiteral(": ") + path + QStringLiteral(" run error: ") +
                       opener.errorString())},
              KXLogStyle::failure(), site);
        return false;
    }
    // QProcess keeps reading the pipe while we wait, so a chatty opener cannot block on a full pipe.
    opener.waitForFinished(-1);
    if (opener.exitStatus() == QProcess::NormalExit && opener.exitCode() == 0) {
        return true;
    }
    const QString output = decodeUtf8Strictly(opener.readAll()).value_or(QStringLiteral("Unknown"));
    KXLog({QString(function + QStringLiteral(": ") + path + QStringLiteral(" error: ") + output)},
          KXLogStyle::failure(), site);
    return false;
}

void RestartApp(const RestartSteps &steps) {
    AppRelaunch::request(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1),
                         steps.start, steps.terminate);
}

std::optional<QString> ExecuteCustomCMD(const QString &path, const QStringList &arguments, bool logEnable) {
    const KXLogSite site = KXLogSite::named(QStringLiteral("ExecuteCustomCMD(_:argus:logEnable:)"));
    const QString commandLine = QStringList(QStringList{path} + arguments).join(QLatin1Char(' '));
    const QString program = QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(-1)) {
        if (logEnable) {
            KXLog({QString(QStringLiteral("ExecuteCMD '") + commandLine + QStringLiteral("' 发生错误: ") +
                           process.errorString())},
                  KXLogStyle::failure(), site);
        }
        return std::nullopt;
    }
    process.waitForFinished(-1);
    const QString output = trimmed(decodeUtf8Strictly(process.readAllStandardOutput()).value_or(QString()));
    const QString errors = trimmed(decodeUtf8Strictly(process.readAllStandardError()).value_or(QString()));
    const bool normal = process.exitStatus() == QProcess::NormalExit;
    if (!normal || process.exitCode() != 0) {
        if (logEnable) {
            KXLog({QString(QStringLiteral("ExecuteCMD '") + commandLine + QStringLiteral("' 执行失败: ") +
                           errors),
                   QString(QStringLiteral("status: ") + QString::number(process.exitCode())),
                   QString(QStringLiteral("reason: ") +
                           (normal ? QStringLiteral("exit") : QStringLiteral("uncaught signal")))},
                  KXLogStyle::failure(), site);
        }
        return std::nullopt;
    }
    const QString result = output.isEmpty() ? errors : output;
    if (logEnable) {
        KXLog({QString(QStringLiteral("ExecuteCMD '") + commandLine + QStringLiteral("' 执行成功:\n") +
                       result)},
              errors.isEmpty() ? KXLogStyle::success() : KXLogStyle::warning(), site);
    }
    return result;
}

std::optional<QString> ExecuteCMD(const QString &command, const std::optional<QStringList> &argus,
                                  bool logEnable) {
    return ExecuteCustomCMD(QStringLiteral("/bin/bash"),
                            QStringList{QStringLiteral("-c"), command} + argus.value_or(QStringList{}),
                            logEnable);
}

} // namespace velmora::ext
