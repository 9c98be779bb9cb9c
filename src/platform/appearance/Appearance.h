#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPalette>

#include <optional>

namespace velmora {

/// Light or dark, as the desktop would have it: the settings portal's colour scheme when the portal states a
/// preference, else the application palette. Watches both and says when the answer changes.
class Appearance : public QObject {
    Q_OBJECT
public:
    /// The appearance on the user's session bus.
    static Appearance &shared();

    /// Asks the portal on `bus` (a test hands in its own); the answer arrives later, until then the palette
    /// rules.
    explicit Appearance(const QDBusConnection &bus, QObject *parent = nullptr);

    /// The desktop's choice: the portal's preference, else the palette.
    [[nodiscard]] bool isDark() const;
    /// What the portal prefers; absent without a portal or without a preference.
    [[nodiscard]] std::optional<bool> portalPreference() const { return m_portal; }
    /// The application palette's own answer (the window colour is dark).
    [[nodiscard]] bool isPaletteDark() const;

    /// The portal's color-scheme value: 1 prefers dark, 2 prefers light, anything else states no preference.
    [[nodiscard]] static std::optional<bool> darkFromColorScheme(uint scheme);
    /// A palette is dark when its window colour is darker than its text.
    [[nodiscard]] static bool isDarkPalette(const QPalette &palette);

Q_SIGNALS:
    /// isDark() changed.
    void darkChanged(bool dark);
    /// isPaletteDark() changed.
    void paletteDarkChanged(bool dark);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void settingChanged(const QDBusMessage &message);

private:
    void setPortal(std::optional<bool> portal);
    void readPortal();

    QDBusConnection m_bus;
    std::optional<bool> m_portal;
    bool m_dark = false;
    bool m_paletteDark = false;
};

} // namespace velmora
