#pragma once

#include "platform/archive/PlistValue.h"
#include "shortcut/KQSShortcut.h"
#include "shortcut/KQSValueTransformer.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class DefaultsStore;

/// A shortcut kept in the defaults under a key: read through a transformer (the key's registered default
/// when nothing is stored), written back through it, and followed as the store changes, whoever changes it.
/// The bindings of recorders and of the binder are this. Main thread.
class KQSDefaultsBinding : public QObject {
    Q_OBJECT
public:
    using Changed = std::function<void(const std::optional<KQSShortcut> &shortcut)>;

    /// Without a transformer, the shortcut is stored as its keyed archive. `changed` hears of every change of
    /// the key that this binding did not make itself.
    KQSDefaultsBinding(std::shared_ptr<DefaultsStore> store, QString key,
                       std::shared_ptr<const KQSValueTransformer> transformer, Changed changed,
                       QObject *parent = nullptr);

    [[nodiscard]] QString key() const { return m_key; }
    [[nodiscard]] std::shared_ptr<DefaultsStore> store() const { return m_store; }
    [[nodiscard]] std::shared_ptr<const KQSValueTransformer> transformer() const { return m_transformer; }

    /// The shortcut stored, else the registered default's, else none.
    [[nodiscard]] std::optional<KQSShortcut> value() const;
    /// Stores the shortcut (none stores what the transformer makes of none) and writes the file. False, and a
    /// warning, when the transformer does not write back.
    bool setValue(const std::optional<KQSShortcut> &shortcut);

    /// Sets the value that a key of the store reads as while nothing is stored under it (an invalid value
    /// removes it). Kept for the run, not written.
    static void registerDefault(const DefaultsStore &store, const QString &key, const PlistValue &value);
    [[nodiscard]] static PlistValue registeredDefault(const DefaultsStore &store, const QString &key);

private:
    std::shared_ptr<DefaultsStore> m_store;
    QString m_key;
    std::shared_ptr<const KQSValueTransformer> m_transformer;
    Changed m_changed;
    bool m_writing = false;
};

} // namespace velmora
