#pragma once

#include <QList>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace velmora {

/// One running program per user: a lock file and a local socket that only the user can reach, both in a
/// folder of the user's own ($XDG_RUNTIME_DIR). The first process holds the lock and listens; a later one
/// hands its request over (open again, or open URLs) and ends. Main thread.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    /// The lock and socket named after the bundle identifier, in `folder` (by default the runtime folder).
    explicit SingleInstance(const QString &folder = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// Takes the lock (a lock whose process has gone is stale and taken over) and listens. False when another
    /// running process holds it.
    bool claim();
    /// Whether this process is the one.
    [[nodiscard]] bool isPrimary() const { return m_primary; }

    /// From a later process: asks the running one to open again, or to open the URLs. Tries for `timeoutMs`
    /// (the running one may be starting); true once it has confirmed.
    [[nodiscard]] bool sendReopen(int timeoutMs = 3000);
    [[nodiscard]] bool sendOpenURLs(const QList<QUrl> &urls, int timeoutMs = 3000);

    /// Stops listening and lets go of the lock: at exit, before a new process of a restart needs them.
    void release();

    [[nodiscard]] QString socketPath() const { return m_socketPath; }
    [[nodiscard]] QString lockPath() const { return m_lockPath; }

Q_SIGNALS:
    void reopenRequested();
    void openURLsRequested(const QList<QUrl> &urls);

private:
    bool send(const QByteArray &line, int timeoutMs);
    void serve(QLocalSocket *socket);
    void handle(const QByteArray &line);

    QString m_socketPath;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    QPointer<QLocalServer> m_server;
    bool m_primary = false;
};

} // namespace velmora
