#include "widgets/language/AppRelaunch.h"

#include <QCoreApplication>
#include <QProcess>

#include <optional>

namespace velmora {

namespace {

struct Request {
    QString program;
    QStringList arguments;
};

std::optional<Request> &pendingRequest() {
    static std::optional<Request> request;
    return request;
}

} // namespace

namespace AppRelaunch {

void request(const QString &program, const QStringList &arguments) {
    pendingRequest() =
        Request{program.isEmpty() ? QCoreApplication::applicationFilePath() : program, arguments};
    // exit() rather than quit(): a window that refuses to close must not cancel the restart.
    QCoreApplication::exit(0);
}

bool isRequested() {
    return pendingRequest().has_value();
}

bool startRequested() {
    const std::optional<Request> request = std::exchange(pendingRequest(), std::nullopt);
    if (!request || request->program.isEmpty()) {
        return false;
    }
    return QProcess::startDetached(request->program, request->arguments);
}

} // namespace AppRelaunch

} // namespace velmora
