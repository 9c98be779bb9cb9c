#include "platform/keychain/Keychain.h"

#include <QDBusConnection>
#include <QPointer>
#include <qt6keychain/keychain.h>

namespace velmora {
namespace {

Keychain::Result resultOf(QKeychain::Job *job) {
    Keychain::Result result;
    switch (job->error()) {
    case QKeychain::NoError:
        result.status = Keychain::Status::Ok;
        break;
    case QKeychain::EntryNotFound:
        result.status = Keychain::Status::NotFound;
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        result.status = Keychain::Status::Unavailable;
        break;
    default:
        result.status = Keychain::Status::Failed;
        break;
    }
    if (!result.ok()) {
        result.error = job->errorString();
    }
    return result;
}

// Without a session bus there is no keyring: the job is answered at once instead of going through the
// library.
bool hasSessionBus() {
    return QDBusConnection::sessionBus().isConnected();
}

// Starts the job and hands its outcome to the completion unless the context has gone. Jobs of the library
// run one after another in the order they were started.
void run(QKeychain::Job *job, const QString &key, const QObject *context, Keychain::Completion completion,
         std::function<void(QKeychain::Job *, Keychain::Result &)> extra = {}) {
    // The plain-text fallback would write the secret into a settings file: never.
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);
    if (!hasSessionBus()) {
        job->deleteLater();
        if (completion) {
            QPointer<const QObject> pending(context);
            const bool owned = context != nullptr;
            QMetaObject::invokeMethod(
                job->parent(),
                [pending, owned, completion = std::move(completion)] {
                    if (!(owned && pending.isNull())) {
                        completion({Keychain::Status::Unavailable, {}, QStringLiteral("no session bus")});
                    }
                },
                Qt::QueuedConnection);
        }
        return;
    }
    const bool hasContext = context != nullptr;
    QPointer<const QObject> guard(context);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [guard, hasContext, completion = std::move(completion),
                      extra = std::move(extra)](QKeychain::Job *finished) {
                         if (!completion || (hasContext && guard.isNull())) {
                             return;
                         }
                         Keychain::Result result = resultOf(finished);
                         if (extra) {
                             extra(finished, result);
                         }
                         completion(result);
                     });
    job->start();
}

} // namespace

Keychain::Keychain(QString service, QObject *parent) : QObject(parent), m_service(std::move(service)) {}

void Keychain::read(const QString &key, const QObject *context, Completion completion) {
    auto *job = new QKeychain::ReadPasswordJob(m_service, this);
    run(job, key, context, std::move(completion), [](QKeychain::Job *finished, Result &result) {
        if (result.ok()) {
            result.value = static_cast<QKeychain::ReadPasswordJob *>(finished)->textData();
        }
    });
}

void Keychain::write(const QString &key, const QString &value, const QObject *context,
                     Completion completion) {
    auto *job = new QKeychain::WritePasswordJob(m_service, this);
    job->setTextData(value);
    run(job, key, context, std::move(completion));
}

void Keychain::remove(const QString &key, const QObject *context, Completion completion) {
    auto *job = new QKeychain::DeletePasswordJob(m_service, this);
    run(job, key, context, std::move(completion));
}

} // namespace velmora
