#pragma once

#include "platform/archive/PlistValue.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace velmora {

/// Small settings by key, kept in one binary property list (a dictionary) per file: the standard file
/// defaults.plist in the config folder, and one file beside it per suite. Changes live in memory until
/// synchronize() writes the whole file again, atomically: a process killed while writing leaves the old file
/// or the new one, never a mix. A file that does not decode is set aside under a new name (never overwritten)
/// and the store starts empty. Safe to use from any thread.
class DefaultsStore : public QObject {
    Q_OBJECT

public:
    /// The store of the standard file. One per file in the process, kept to its end.
    [[nodiscard]] static std::shared_ptr<DefaultsStore> standard();
    /// The store of a suite; null when the name is refused (see suiteFileName).
    [[nodiscard]] static std::shared_ptr<DefaultsStore> suite(const QString &name);
    /// The one store of a file, made on first use.
    [[nodiscard]] static std::shared_ptr<DefaultsStore> forFile(const QString &path);
    /// The file name of a suite, inside the config folder whatever the name holds: characters other than
    /// letters, digits, '-', '_' and inner dots are %-escaped. Empty (refused) for an empty name, the bundle
    /// identifier, the name "defaults" (the standard file) and names too long for a file name.
    [[nodiscard]] static QString suiteFileName(const QString &name);

    /// A store over the file; most callers want forFile(), which shares one store per file.
    explicit DefaultsStore(QString path);
    /// Writes what has not been written yet.
    ~DefaultsStore() override;

    [[nodiscard]] QString path() const;
    /// Where a damaged file was set aside when this store opened; empty when none was.
    [[nodiscard]] QString setAsidePath() const;

    /// The stored value; invalid when the key is missing.
    [[nodiscard]] PlistValue value(const QString &key) const;
    [[nodiscard]] PlistValue::Dictionary values() const;
    /// An invalid value removes the key.
    void setValue(const QString &key, const PlistValue &value);
    void setValues(const PlistValue::Dictionary &values);
    void remove(const QString &key);

    /// Typed reads. Missing keys, and values that do not convert, give none, 0 or false. Numbers and
    /// strings convert into each other as settings do ("12" reads as 12, "YES" and "true" as true).
    [[nodiscard]] std::optional<QString> string(const QString &key) const;
    [[nodiscard]] std::optional<PlistValue::Array> array(const QString &key) const;
    [[nodiscard]] std::optional<PlistValue::Dictionary> dictionary(const QString &key) const;
    [[nodiscard]] std::optional<QByteArray> data(const QString &key) const;
    [[nodiscard]] qint64 integer(const QString &key) const;
    [[nodiscard]] double real(const QString &key) const;
    [[nodiscard]] bool boolean(const QString &key) const;
    /// A URL is stored as the keyed archive of an NSURL; a stored path string also reads as a file URL.
    [[nodiscard]] std::optional<QUrl> url(const QString &key) const;
    /// An absent URL removes the key.
    void setUrl(const QString &key, const std::optional<QUrl> &url);

    /// Writes the file when something changed since it was last written. False when it could not be
    /// written (the changes stay in memory for the next try).
    bool synchronize();

Q_SIGNALS:
    /// A key's value changed (or it was removed), from whichever thread changed it.
    void valueChanged(const QString &key);

private:
    void load();
    void setAside();
    bool writeLocked();
    void change(const PlistValue::Dictionary &values, const QStringList &removed);

    const QString m_path;
    mutable QMutex m_mutex;
    PlistValue::Dictionary m_values;
    QString m_setAside;
    bool m_dirty = false;
    bool m_writable = true;
};

} // namespace velmora
