#pragma once

#include "shortcut/KQSShortcut.h"
#include "shortcut/KQSValueTransformer.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace velmora {

class DefaultsStore;
class KQSDefaultsBinding;
class KQSShortcutMonitor;

/// Keeps global hot keys in step with shortcuts stored in the defaults: a key bound to an action registers
/// the shortcut stored under it, and whenever the stored shortcut changes (a recorder, another process, a
/// restore), the old hot key goes and the new one fires the same action; removing the stored value removes
/// the hot key. Main thread.
class KQSShortcutBinder : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    /// On the shared monitor and the standard defaults, reading keyed archives.
    static KQSShortcutBinder &sharedBinder();

    KQSShortcutBinder(KQSShortcutMonitor &monitor, std::shared_ptr<DefaultsStore> defaults,
                      QObject *parent = nullptr);
    ~KQSShortcutBinder() override;

    [[nodiscard]] KQSShortcutMonitor &shortcutMonitor() const { return m_monitor; }
    /// How stored values are read; the keyed archive's transformer unless set otherwise. Bindings made later
    /// use it.
    [[nodiscard]] std::shared_ptr<const KQSValueTransformer> bindingOptions() const {
        return m_bindingOptions;
    }
    void setBindingOptions(std::shared_ptr<const KQSValueTransformer> transformer);

    /// Binds the key: its stored shortcut fires the action from now on. Binding a bound key again replaces
    /// its action.
    void bindShortcutWithDefaultsKey(const QString &defaultsKey, const Action &action);
    /// Ends the binding: its hot key goes, and the key's action with it.
    void breakBindingWithDefaultsKey(const QString &defaultsKey);
    /// Sets what keys read as while nothing is stored under them (through the binding transformer).
    void registerDefaultShortcuts(const QHash<QString, KQSShortcut> &defaultShortcuts);
    [[nodiscard]] bool isRegisteredAction(const QString &defaultsKey) const;

    /// The shortcut now bound to the key; none when none is.
    [[nodiscard]] std::optional<KQSShortcut> shortcutForKey(const QString &defaultsKey) const;

private:
    void follow(const QString &defaultsKey, const std::optional<KQSShortcut> &shortcut);

    KQSShortcutMonitor &m_monitor;
    std::shared_ptr<DefaultsStore> m_defaults;
    std::shared_ptr<const KQSValueTransformer> m_bindingOptions;
    QHash<QString, Action> m_actions;
    QHash<QString, KQSShortcut> m_shortcuts;
    QHash<QString, KQSDefaultsBinding *> m_bindings;
};

} // namespace velmora
