#include "foundation/process/AppRelaunch.h"

#include <QCoreApplication>
#include <QProcess>

#include <optional>

namespace velmora {

namespace {

struct Request {
    QString program;
    QStringList arguments;
    AppRelaunch::Starter start;
};

std::optional<Request> &pendingRequest() {
    static std::optional<Request> request;
    return request;
}

} // namespace

namespace AppRelaunch {

void request(const QString &program, const QStringList &arguments, Starter start,
             const std::function<void()> &endLoops) {
    pendingRequest() = Request{program.isEmpty() ? QCoreApplication::applicationFilePath() : program,
                               arguments, std::move(start)};
    if (endLoops) {
        endLoops();
    } else {
        // exit() rather than quit(): a window that refuses to close must not cancel the restart.
        QCoreApplication::exit(0);
    }
}

bool isRequested() {
    return pendingRequest().has_value();
}

bool startRequested() {
    const std::optional<Request> request = std::exchange(pendingRequest(), std::nullopt);
    if (!request || request->program.isEmpty()) {
        return false;
    }
    if (request->start) {
        return request->start(request->program, request->arguments);
    }
    return QProcess::startDetached(request->program, request->arguments);
}

} // namespace AppRelaunch

} // namespace velmora
