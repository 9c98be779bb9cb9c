#pragma once

#include "kit/script/KXAppleScriptError.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

namespace velmora {

/// Runs a handler of a script with typed arguments and hands back its answer on the main thread.
///
/// A script is an executable file, started directly (no shell). It gets one JSON object on its standard
/// input, {"handler": name, "arguments": [...]} ("arguments" only when there are some; nothing at all when
/// no handler is named), where each argument is {"type": ..., "value": ...}: "boolean" for the texts
/// YES, yes, TRUE, true, NO, no, FALSE and false and for flags, "text" for other texts, "integer" for whole
/// numbers that fit in 32 bits, "double" for every other number, "date" (ISO 8601, UTC) for dates, and
/// null for a value of another kind. It answers with JSON on its standard output (nothing: no answer); a
/// failing exit status is the error.
///
/// Two places hold scripts: the program's own (a resource "Scripts/<name>", see BundlePath), and the user's
/// scripts folder, $XDG_DATA_HOME/app.velmora.Velmora/Application Scripts. A sandboxed copy
/// (APP_SANDBOX_CONTAINER_ID set) runs only scripts installed in the user's folder, and offers to install a
/// missing one: a question, a folder chooser on that folder, and a copy from the program's scripts. Outside
/// the sandbox the program's own script runs.
///
/// A name is one file name: one that could lead out of its folder ("../x", "a/b") is refused. Run
/// operations add ".scpt" to a name that does not end with it (case counts); install operations take names
/// as they stand. Start the operations on the main thread.
class KXAppleScript {
public:
    KXAppleScript() = delete;

    /// The answer (absent when the script wrote nothing) or the error.
    using Completion =
        std::function<void(std::optional<QJsonValue> result, std::optional<KXAppleScriptError> error)>;
    using InstallCompletion = std::function<void(bool success)>;

    /// The user's scripts folder, made when missing; absent when it cannot be made (asked again next time).
    /// Safe from any thread.
    [[nodiscard]] static std::optional<QUrl> getScriptLocalURL();

    static void executeScriptWithFile(const QString &fileName);
    static void executeScriptWithFile(const QString &fileName, const Completion &completion);
    /// Runs the script with the handler and arguments. A refused name, a script that is not there and (in the
    /// sandbox) a script that cannot be started call no completion; the last two are told in the log and a
    /// toast.
    static void executeScriptWithFile(const QString &fileName, const QString &funcName,
                                      const QVariantList &arguments, const Completion &completion);

    /// What the script gets on its input; absent for an empty handler name.
    [[nodiscard]] static std::optional<QJsonObject>
    createEventDescriptorWithFuncName(const QString &funcName, const QVariantList &arguments);
    /// One argument as sent; null for a value of no known kind.
    [[nodiscard]] static QJsonValue typedArgument(const QVariant &argument);

    /// Whether a file of exactly that name is in the user's scripts folder.
    [[nodiscard]] static bool scriptFileHasInstalled(const QString &fileName);

    /// Installs one script: installScriptsWithArr with that one name; false at once for a refused name.
    static void installScriptWithFile(const QString &fileName, InstallCompletion completion);
    /// Asks whether to install ("Install", "Cancel"); "Cancel" ends it without a completion.
    static void installScriptsWithArr(const QStringList &fileNames, InstallCompletion completion);
    /// The folder chooser, on the user's scripts folder. Choosing that folder copies each script there (a
    /// copy beside the old one first, which then takes its place, so a failed copy leaves the old script);
    /// another folder asks to choose again; cancelling answers false.
    static void beginInstallScripts(const QStringList &fileNames, InstallCompletion completion);
    /// Says that another folder was chosen: "Reselect" chooses again, "Cancel" ends without a completion.
    static void reinstallScripts(const QStringList &fileNames, InstallCompletion completion);

    /// The name can stand for a file in a folder: not empty, no "/", not "." or "..", no NUL.
    [[nodiscard]] static bool isAcceptedName(const QString &fileName);
    /// The program's own script of that name; absent when there is none.
    [[nodiscard]] static std::optional<QString> resourcePath(const QString &fileName);
    /// The text of the key in this class's table.
    [[nodiscard]] static QString text(const QString &key);
};

} // namespace velmora
