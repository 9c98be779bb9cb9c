#pragma once

#include <QString>
#include <QVariantMap>

namespace velmora {

/// Why a script run failed: the script could not be started, ended with a failing status or was killed,
/// or answered with something that is not JSON.
struct KXAppleScriptError {
    /// The error's code, 2 in each case above.
    int code = 2;
    /// What happened, for a developer.
    QString message;
    /// "exitCode" (the failing status, absent for a script that did not exit), "errorOutput" (what it wrote
    /// to its error output), "answer" (its answer, when that was JSON).
    QVariantMap userInfo;
};

} // namespace velmora
