#include "kit/script/KXAppleScript.h"

#include "foundation/bundle/AppBundle.h"
#include "foundation/localization/Localization.h"
#include "foundation/system/AppEnvironment.h"
#include "platform/core/Folders.h"
#include "widgets/alert/Alert.h"
#include "widgets/hud/KXHud.h"
#include "widgets/panels/FilePanels.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace velmora {
namespace {

Q_LOGGING_CATEGORY(lcScript, "velmora.kit.script")

const QString kSuffix = QStringLiteral(".scpt");

std::optional<QUrl> cachedFolder;
QMutex folderMutex;

QString logName(const char *operation) {
    return QStringLiteral("【KXAppleScript::%1】").arg(QLatin1String(operation));
}

bool isTruth(const QString &text) {
    return text == QLatin1String("YES") || text == QLatin1String("yes") || text == QLatin1String("TRUE") ||
           text == QLatin1String("true");
}

bool isFalsehood(const QString &text) {
    return text == QLatin1String("NO") || text == QLatin1String("no") || text == QLatin1String("FALSE") ||
           text == QLatin1String("false");
}

QJsonObject typed(const char *type, const QJsonValue &value) {
    return {{QStringLiteral("type"), QLatin1String(type)}, {QStringLiteral("value"), value}};
}

/// Any JSON value, not only an object or a list, as the script wrote it.
std::optional<QJsonValue> parseAnswer(const QByteArray &output) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson('[' + output + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1) {
        return std::nullopt;
    }
    return document.array().first();
}

void deliver(const KXAppleScript::Completion &completion, std::optional<QJsonValue> result,
             std::optional<KXAppleScriptError> error) {
    if (completion) {
        completion(std::move(result), std::move(error));
    }
}

/// Starts the script and hands what it did to the completion on the main thread. A script that cannot be
/// started is an error for the completion, or, with `startFailure`, for that handler alone.
void runProcess(const QString &path, const std::optional<QJsonObject> &input,
                const KXAppleScript::Completion &completion,
                const std::function<void(const QString &reason)> &startFailure) {
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(path);
    process->setWorkingDirectory(QFileInfo(path).absolutePath());
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [process, completion, startFailure](QProcess::ProcessError failure) {
            if (failure != QProcess::FailedToStart) {
                return;
            }
            process->deleteLater();
            if (startFailure) {
                startFailure(process->errorString());
                return;
            }
            deliver(completion, std::nullopt,
                    KXAppleScriptError{.code = 2,
                                       .message = QStringLiteral("the script could not be started: ") +
                                                  process->errorString(),
                                       .userInfo = {}});
        });
    QObject::connect(
        process, &QProcess::finished, process,
        [process, completion](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            const QByteArray output = process->readAllStandardOutput().trimmed();
            const QString errors = QString::fromUtf8(process->readAllStandardError()).trimmed();
            const std::optional<QJsonValue> answer = output.isEmpty() ? std::nullopt : parseAnswer(output);
            if (status != QProcess::NormalExit || exitCode != 0) {
                QVariantMap info{{QStringLiteral("errorOutput"), errors}};
                if (status == QProcess::NormalExit) {
                    info.insert(QStringLiteral("exitCode"), exitCode);
                }
                if (answer) {
                    info.insert(QStringLiteral("answer"), answer->toVariant());
                }
                deliver(completion, std::nullopt,
                        KXAppleScriptError{.code = 2,
                                           .message = status == QProcess::NormalExit
                                                          ? QStringLiteral("the script failed")
                                                          : QStringLiteral("the script was killed"),
                                           .userInfo = info});
                return;
            }
            if (!output.isEmpty() && !answer) {
                deliver(completion, std::nullopt,
                        KXAppleScriptError{.code = 2,
                                           .message = QStringLiteral("the script's answer is not JSON"),
                                           .userInfo = {{QStringLiteral("errorOutput"), errors}}});
                return;
            }
            deliver(completion, answer, std::nullopt);
        });
    process->start(QIODevice::ReadWrite);
    if (input) {
        process->write(QJsonDocument(*input).toJson(QJsonDocument::Compact));
    }
    process->closeWriteChannel();
}

/// Copies the script beside the installed one and then lets it take that one's place, so that a copy that
/// fails leaves the old script as it was.
bool installCopy(const QString &source, const QString &folder, const QString &name, QString *error) {
    QTemporaryFile temporary(folder + QStringLiteral("/.") + name + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        *error = temporary.errorString();
        return false;
    }
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        *error = from.errorString();
        return false;
    }
    // Read until the file says it has ended: a size of 0 proves nothing (files of /proc, say).
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 read = from.read(block.data(), block.size());
        if (read < 0) {
            *error = from.errorString();
            return false;
        }
        if (read == 0) {
            break;
        }
        if (temporary.write(block.constData(), read) != read) {
            *error = temporary.errorString();
            return false;
        }
    }
    if (!temporary.flush()) {
        *error = temporary.errorString();
        return false;
    }
    temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString destination = folder + QLatin1Char('/') + name;
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(destination).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

} // namespace

QString KXAppleScript::text(const QString &key) {
    return KXTableLocalizedString("KXAppleScript", key);
}

bool KXAppleScript::isAcceptedName(const QString &fileName) {
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QChar(0)) &&
           fileName != QLatin1String(".") && fileName != QLatin1String("..");
}

std::optional<QString> KXAppleScript::resourcePath(const QString &fileName) {
    if (!isAcceptedName(fileName)) {
        return std::nullopt;
    }
    const std::optional<QString> path = ext::BundlePath(QStringLiteral("Scripts/") + fileName);
    if (!path || !QFileInfo(*path).isFile()) {
        return std::nullopt;
    }
    return path;
}

std::optional<QUrl> KXAppleScript::getScriptLocalURL() {
    QMutexLocker lock(&folderMutex);
    if (!cachedFolder) {
        const QString folder = Folders::data() + QStringLiteral("/Application Scripts");
        if (Folders::ensurePrivate(folder)) {
            cachedFolder = QUrl::fromLocalFile(folder);
            qCInfo(lcScript).noquote() << "Apple script install directory:" << folder;
        } else {
            qCWarning(lcScript).noquote()
                << logName("getScriptLocalURL") << "error: the folder cannot be made" << folder;
        }
    }
    return cachedFolder;
}

void KXAppleScript::executeScriptWithFile(const QString &fileName) {
    executeScriptWithFile(fileName, Completion());
}

void KXAppleScript::executeScriptWithFile(const QString &fileName, const Completion &completion) {
    executeScriptWithFile(fileName, QString(), {}, completion);
}

void KXAppleScript::executeScriptWithFile(const QString &fileName, const QString &funcName,
                                          const QVariantList &arguments, const Completion &completion) {
    if (!isAcceptedName(fileName)) {
        qCWarning(lcScript).noquote()
            << logName("executeScriptWithFile") << "file name is incorrect:" << fileName;
        return;
    }
    const QString name = fileName.endsWith(kSuffix) ? fileName : fileName + kSuffix;
    const std::optional<QJsonObject> input = createEventDescriptorWithFuncName(funcName, arguments);

    if (!AppIsSanbox()) {
        const std::optional<QString> path = resourcePath(name);
        if (!path || path->startsWith(QLatin1Char(':'))) {
            qCWarning(lcScript).noquote()
                << logName("executeScriptWithFile") << "script file not exist :" << name;
            return;
        }
        runProcess(*path, input, completion, {});
        return;
    }

    const std::optional<QUrl> folder = getScriptLocalURL();
    const QString path = folder ? folder->toLocalFile() + QLatin1Char('/') + name : QString();
    if (folder && QFileInfo(path).isFile()) {
        runProcess(path, input, completion, [](const QString &reason) {
            qCWarning(lcScript).noquote()
                << logName("executeScriptWithFile") << "create user applle script task error:" << reason;
            KXHud::showError(text(QStringLiteral("Script task creation failed")), nullptr);
        });
        return;
    }
    installScriptWithFile(name, [name, funcName, arguments, completion](bool success) {
        if (success) {
            executeScriptWithFile(name, funcName, arguments, completion);
        } else {
            KXHud::showError(text(QStringLiteral("Install failed")), nullptr);
        }
    });
}

QJsonValue KXAppleScript::typedArgument(const QVariant &argument) {
    switch (argument.typeId()) {
    case QMetaType::QString: {
        const QString value = argument.toString();
        if (isTruth(value)) {
            return typed("boolean", true);
        }
        if (isFalsehood(value)) {
            return typed("boolean", false);
        }
        return typed("text", value);
    }
    case QMetaType::Bool:
        return typed("boolean", argument.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = argument.toDouble();
        // A whole number that does not fit in 32 bits would be cut; it goes as a double instead.
        if (std::isfinite(value) && std::ceil(value) == std::floor(value) &&
            value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max()) {
            return typed("integer", static_cast<qint32>(value));
        }
        return typed("double", value);
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        const QDateTime date = argument.toDateTime();
        if (!date.isValid()) {
            return QJsonValue::Null;
        }
        return typed("date", date.toUTC().toString(Qt::ISODateWithMs));
    }
    default:
        return QJsonValue::Null;
    }
}

std::optional<QJsonObject> KXAppleScript::createEventDescriptorWithFuncName(const QString &funcName,
                                                                            const QVariantList &arguments) {
    if (funcName.isEmpty()) {
        return std::nullopt;
    }
    QJsonObject event{{QStringLiteral("handler"), funcName}};
    if (!arguments.isEmpty()) {
        QJsonArray list;
        for (const QVariant &argument : arguments) {
            list.append(typedArgument(argument));
        }
        event.insert(QStringLiteral("arguments"), list);
    }
    return event;
}

bool KXAppleScript::scriptFileHasInstalled(const QString &fileName) {
    if (!isAcceptedName(fileName)) {
        return false;
    }
    const std::optional<QUrl> folder = getScriptLocalURL();
    return folder && QFileInfo::exists(folder->toLocalFile() + QLatin1Char('/') + fileName);
}

void KXAppleScript::installScriptWithFile(const QString &fileName, InstallCompletion completion) {
    if (!isAcceptedName(fileName)) {
        qCWarning(lcScript).noquote()
            << logName("installScriptWithFile") << "file name is incorrect:" << fileName;
        if (completion) {
            completion(false);
        }
        return;
    }
    installScriptsWithArr({fileName}, std::move(completion));
}

void KXAppleScript::installScriptsWithArr(const QStringList &fileNames, InstallCompletion completion) {
    if (fileNames.isEmpty()) {
        qCWarning(lcScript).noquote() << logName("installScriptsWithArr") << "file name array is 0 count";
        if (completion) {
            completion(false);
        }
        return;
    }
    const qint64 chosen =
        Alert::showModal(text(QStringLiteral("Kind tips")), text(QStringLiteral("Install first")), nullptr,
                         {text(QStringLiteral("Install")), text(QStringLiteral("Cancel"))});
    if (chosen == 0) {
        beginInstallScripts(fileNames, std::move(completion));
    }
}

void KXAppleScript::beginInstallScripts(const QStringList &fileNames, InstallCompletion completion) {
    const std::optional<QUrl> folder = getScriptLocalURL();
    OpenPanelSettings settings;
    settings.directory = folder;
    settings.canChooseFiles = false;
    settings.canChooseDirectories = true;
    settings.prompt = text(QStringLiteral("Install script"));
    settings.message = text(QStringLiteral("Install script in current folder"));
    OpenPanel::present(
        nullptr, settings,
        [fileNames, folder, completion](PanelResponse response, std::optional<QList<QUrl>> urls) {
            const auto finish = [&completion](bool success) {
                if (completion) {
                    completion(success);
                }
            };
            if (response != kPanelOK || !urls || urls->isEmpty()) {
                qCInfo(lcScript).noquote() << logName("beginInstallScripts") << "user cancel";
                finish(false);
                return;
            }
            const QString chosen = QFileInfo(urls->first().toLocalFile()).canonicalFilePath();
            if (!folder || chosen.isEmpty() ||
                chosen != QFileInfo(folder->toLocalFile()).canonicalFilePath()) {
                reinstallScripts(fileNames, completion);
                return;
            }
            bool success = true;
            for (const QString &name : fileNames) {
                const std::optional<QString> source = resourcePath(name);
                if (!source) {
                    success = false;
                    qCWarning(lcScript).noquote() << logName("beginInstallScripts") << name << "is not exist";
                    continue;
                }
                QString error;
                if (installCopy(*source, chosen, name, &error)) {
                    KXHud::showText(text(QStringLiteral("Install succeed")), nullptr);
                    qCInfo(lcScript).noquote()
                        << logName("beginInstallScripts") << "copy item to local success:" << name;
                } else {
                    success = false;
                    qCWarning(lcScript).noquote()
                        << logName("beginInstallScripts") << "copy item to local fail:" << error;
                    KXHud::showText(text(QStringLiteral("Install failed")), nullptr);
                }
            }
            finish(success);
        });
}

void KXAppleScript::reinstallScripts(const QStringList &fileNames, InstallCompletion completion) {
    const qint64 chosen =
        Alert::showModal(text(QStringLiteral("Kind tips")), text(QStringLiteral("Install error path")),
                         nullptr, {text(QStringLiteral("Reselect")), text(QStringLiteral("Cancel"))});
    if (chosen == 0) {
        beginInstallScripts(fileNames, std::move(completion));
    }
}

} // namespace velmora
