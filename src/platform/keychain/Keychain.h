#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

/// Texts kept in the desktop's Secret Service (the keyring), one item per key under one service name.
///
/// Every operation answers later, on the calling thread's event loop: the keyring may be slow to start or ask
/// the user to unlock it, and nothing may wait for it. Operations are carried out in the order they were
/// asked for. Without a keyring they fail; nothing is ever written anywhere else, and never in the clear.
class Keychain : public QObject {
    Q_OBJECT
public:
    enum class Status {
        Ok,
        /// A read or removal found no item under the key.
        NotFound,
        /// There is no keyring to talk to (no session bus, no Secret Service).
        Unavailable,
        /// The keyring refused or failed; `error` says why.
        Failed,
    };

    struct Result {
        Status status = Status::Failed;
        /// What a successful read found.
        QString value;
        /// The keyring's own description of a failure; it never holds the item's value.
        QString error;

        [[nodiscard]] bool ok() const { return status == Status::Ok; }
    };
    using Completion = std::function<void(const Result &)>;

    explicit Keychain(QString service, QObject *parent = nullptr);

    [[nodiscard]] const QString &service() const { return m_service; }

    /// Each completion runs once, unless `context` is destroyed first. A null context is allowed for work
    /// whose outcome nobody needs.
    void read(const QString &key, const QObject *context, Completion completion);
    void write(const QString &key, const QString &value, const QObject *context, Completion completion);
    void remove(const QString &key, const QObject *context, Completion completion);

private:
    QString m_service;
};

} // namespace velmora
