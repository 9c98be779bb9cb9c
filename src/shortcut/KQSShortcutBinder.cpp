#include "shortcut/KQSShortcutBinder.h"

#include "platform/defaults/DefaultsStore.h"
#include "shortcut/KQSDefaultsBinding.h"
#include "shortcut/KQSShortcutMonitor.h"

namespace velmora {

KQSShortcutBinder &KQSShortcutBinder::sharedBinder() {
    static auto *binder =
        new KQSShortcutBinder(KQSShortcutMonitor::sharedMonitor(), DefaultsStore::standard());
    return *binder;
}

KQSShortcutBinder::KQSShortcutBinder(KQSShortcutMonitor &monitor, std::shared_ptr<DefaultsStore> defaults,
                                     QObject *parent)
    : QObject(parent), m_monitor(monitor), m_defaults(std::move(defaults)),
      m_bindingOptions(
          KQSValueTransformer::valueTransformerForName(KQSValueTransformer::kArchiveTransformerName)) {}

KQSShortcutBinder::~KQSShortcutBinder() {
    for (const QString &key : m_bindings.keys()) {
        breakBindingWithDefaultsKey(key);
    }
}

void KQSShortcutBinder::setBindingOptions(std::shared_ptr<const KQSValueTransformer> transformer) {
    m_bindingOptions = std::move(transformer);
}

void KQSShortcutBinder::bindShortcutWithDefaultsKey(const QString &defaultsKey, const Action &action) {
    m_actions.insert(defaultsKey, action);
    delete m_bindings.take(defaultsKey);
    auto *binding = new KQSDefaultsBinding(
        m_defaults, defaultsKey, m_bindingOptions,
        [this, defaultsKey](const std::optional<KQSShortcut> &shortcut) { follow(defaultsKey, shortcut); },
        this);
    m_bindings.insert(defaultsKey, binding);
    follow(defaultsKey, binding->value());
}

void KQSShortcutBinder::breakBindingWithDefaultsKey(const QString &defaultsKey) {
    if (m_shortcuts.contains(defaultsKey)) {
        m_monitor.unregisterShortcut(m_shortcuts.take(defaultsKey));
    }
    m_actions.remove(defaultsKey);
    delete m_bindings.take(defaultsKey);
}

void KQSShortcutBinder::registerDefaultShortcuts(const QHash<QString, KQSShortcut> &defaultShortcuts) {
    for (auto it = defaultShortcuts.constBegin(); it != defaultShortcuts.constEnd(); ++it) {
        KQSDefaultsBinding::registerDefault(*m_defaults, it.key(),
                                            m_bindingOptions->reverseTransformedValue(it.value()));
    }
}

bool KQSShortcutBinder::isRegisteredAction(const QString &defaultsKey) const {
    return m_actions.contains(defaultsKey);
}

std::optional<KQSShortcut> KQSShortcutBinder::shortcutForKey(const QString &defaultsKey) const {
    const auto it = m_shortcuts.constFind(defaultsKey);
    return it == m_shortcuts.constEnd() ? std::nullopt : std::optional<KQSShortcut>(*it);
}

void KQSShortcutBinder::follow(const QString &defaultsKey, const std::optional<KQSShortcut> &shortcut) {
    const auto action = m_actions.constFind(defaultsKey);
    if (action == m_actions.constEnd()) {
        return;
    }
    if (m_shortcuts.contains(defaultsKey)) {
        m_monitor.unregisterShortcut(m_shortcuts.take(defaultsKey));
    }
    if (shortcut && shortcut->hasKey()) {
        m_shortcuts.insert(defaultsKey, *shortcut);
        m_monitor.registerShortcut(*shortcut, *action);
    }
}

} // namespace velmora
