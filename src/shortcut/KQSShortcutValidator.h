#pragma once

#include "shortcut/KQSShortcut.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>

namespace velmora {

class KQSShortcutMonitor;

/// Says whether a shortcut may become a global hot key, before a recorder takes it: whether the combination
/// is acceptable at all, whether an Option-only one can work here, and whether another program or one of our
/// menus uses it already. It registers nothing. Main thread.
///
/// X11 keeps no list of the desktop's shortcuts: a combination is "taken by the system" when a trial grab of
/// it fails because another program (the window manager, a shortcut daemon) holds it. The hot keys that this
/// program holds itself, unpaused, in `monitor` are ours and never count.
class KQSShortcutValidator {
public:
    /// The program's validator, made on first use, with any Option shortcut allowed.
    static KQSShortcutValidator &sharedValidator();

    /// Both switches off; `monitor` is where the program's own hot keys are (the shared one when none).
    explicit KQSShortcutValidator(KQSShortcutMonitor *monitor = nullptr);

    /// When set, any shortcut with Option is valid; when clear, only Option with Space or Escape.
    [[nodiscard]] bool allowAnyShortcutWithOptionModifier() const { return m_allowAnyOption; }
    void setAllowAnyShortcutWithOptionModifier(bool allow) { m_allowAnyOption = allow; }
    /// When set, the items of the Services menu never conflict. This desktop has no such menu.
    [[nodiscard]] bool allowOverridingServicesShortcut() const { return m_allowOverridingServices; }
    void setAllowOverridingServicesShortcut(bool allow) { m_allowOverridingServices = allow; }

    /// F1 to F20 alone are valid; else the shortcut needs Command or Control, or Option as above.
    [[nodiscard]] bool isShortcutValid(const KQSShortcut &shortcut) const;
    /// False only for an Option-only shortcut (Shift allowed, Space excepted) on the systems whose hot-key
    /// service refuses those, while the program may not watch keys. No X11 system is one of them.
    [[nodiscard]] bool isShortcutValidWithOptionModifier(const KQSShortcut &shortcut) const;
    /// True when every one is; an empty list is.
    [[nodiscard]] bool isShortcutsValidWithOptionModifier(const QList<KQSShortcut> &shortcuts) const;

    /// True when an item of the menu or of its submenus (searched first) answers the shortcut: one of its
    /// keys is the character that the shortcut's key types in the layout in force, with the same modifiers.
    /// The explanation, when asked for, names the item. Nothing is written on a no.
    [[nodiscard]] bool isShortcutAlreadyTakenInMenu(const KQSShortcut &shortcut, const QMenu *menu,
                                                    QString *explanation = nullptr) const;
    /// True when another program holds the combination, or, failing that, when the main menu has it (the
    /// desktop's editing chords, unless a menu was set). An editing chord is refused in every layout of the
    /// keymap that types Latin letters, not only in the one in force, since the hot key fires in each.
    [[nodiscard]] bool isShortcutAlreadyTakenBySystem(const KQSShortcut &shortcut,
                                                      QString *explanation = nullptr) const;

    /// The menu that stands for the application's main menu, when one is set; without one the checks ask
    /// desktopMainMenu(), its titles in the language in force.
    [[nodiscard]] const QMenu *mainMenu() const { return m_mainMenu; }
    void setMainMenu(const QMenu *menu) { m_mainMenu = menu; }
    /// The menu that stands for the Services menu; none on this desktop.
    [[nodiscard]] const QMenu *servicesMenu() const { return m_servicesMenu; }
    void setServicesMenu(const QMenu *menu) { m_servicesMenu = menu; }

    /// Whether another X client holds the combination: a grab of it, at once let go, fails. False without an
    /// X server or for a key this keyboard lacks.
    [[nodiscard]] static bool isHeldByAnotherProgram(const KQSShortcut &shortcut);

private:
    /// isShortcutAlreadyTakenInMenu() with the shortcut's key equivalent, read once for the whole menu.
    [[nodiscard]] bool isTakenInMenu(const KQSShortcut &shortcut, const QString &key, const QMenu *menu,
                                     QString *explanation) const;
    [[nodiscard]] bool isOurs(const KQSShortcut &shortcut) const;

    KQSShortcutMonitor *m_monitor;
    bool m_allowAnyOption = false;
    bool m_allowOverridingServices = false;
    QPointer<const QMenu> m_mainMenu;
    QPointer<const QMenu> m_servicesMenu;
};

} // namespace velmora
