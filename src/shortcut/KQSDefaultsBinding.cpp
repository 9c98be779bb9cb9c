#include "shortcut/KQSDefaultsBinding.h"

#include "platform/defaults/DefaultsStore.h"
#include "shortcut/KQSArchiveTransformer.h"

#include <QHash>
#include <QLoggingCategory>

namespace velmora {
namespace {

Q_LOGGING_CATEGORY(lcBinding, "velmora.shortcut.binding")

QHash<QString, PlistValue> &registered() {
    static QHash<QString, PlistValue> defaults;
    return defaults;
}

QString registeredKey(const DefaultsStore &store, const QString &key) {
    return store.path() + QChar(0) + key;
}

} // namespace

KQSDefaultsBinding::KQSDefaultsBinding(std::shared_ptr<DefaultsStore> store, QString key,
                                       std::shared_ptr<const KQSValueTransformer> transformer,
                                       Changed changed, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_key(std::move(key)),
      m_transformer(transformer ? std::move(transformer) : std::make_shared<KQSArchiveTransformer>()),
      m_changed(std::move(changed)) {
    // The store tells from whichever thread changed it; the binding answers on its own.
    connect(m_store.get(), &DefaultsStore::valueChanged, this, [this](const QString &changedKey) {
        if (changedKey == m_key && !m_writing && m_changed) {
            const Changed tell = m_changed;
            tell(value());
        }
    });
}

std::optional<KQSShortcut> KQSDefaultsBinding::value() const {
    PlistValue stored = m_store->value(m_key);
    if (!stored.isValid()) {
        stored = registeredDefault(*m_store, m_key);
    }
    return stored.isValid() ? m_transformer->transformedValue(stored) : std::nullopt;
}

bool KQSDefaultsBinding::setValue(const std::optional<KQSShortcut> &shortcut) {
    if (!m_transformer->allowsReverseTransformation()) {
        qCWarning(lcBinding).noquote() << "WARNING: binding \"" + m_key +
                                              "\" has value transformer, but it doesn't allow reverse "
                                              "transformations in KQSDefaultsBinding::setValue";
        return false;
    }
    m_writing = true;
    m_store->setValue(m_key, m_transformer->reverseTransformedValue(shortcut));
    m_writing = false;
    m_store->synchronize();
    return true;
}

void KQSDefaultsBinding::registerDefault(const DefaultsStore &store, const QString &key,
                                         const PlistValue &value) {
    if (value.isValid()) {
        registered().insert(registeredKey(store, key), value);
    } else {
        registered().remove(registeredKey(store, key));
    }
}

PlistValue KQSDefaultsBinding::registeredDefault(const DefaultsStore &store, const QString &key) {
    return registered().value(registeredKey(store, key));
}

} // namespace velmora
