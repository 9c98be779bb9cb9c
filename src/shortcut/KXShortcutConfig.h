#pragma once

#include <QString>

namespace velmora {

/// What every hot-key recorder uses unless it sets its own: the icon style and the two titles shown without a
/// shortcut. One shared instance.
class KXShortcutConfig {
public:
    /// Made on first use, with style 1.
    static KXShortcutConfig &share();

    /// 2 black icons, 3 white icons, anything else (1 included) black in light and white in dark.
    [[nodiscard]] qint64 style() const { return m_style; }
    void setStyle(qint64 style) { m_style = style; }
    /// The title of a recorder without a shortcut that is not recording; empty by default.
    [[nodiscard]] const QString &titleForHasNotShortcut() const { return m_idle; }
    void setTitleForHasNotShortcut(const QString &title) { m_idle = title; }
    /// The title of a recorder without a shortcut while it records; empty by default.
    [[nodiscard]] const QString &titleForHasNotShortcutAndEditing() const { return m_recording; }
    void setTitleForHasNotShortcutAndEditing(const QString &title) { m_recording = title; }

private:
    KXShortcutConfig() = default;

    qint64 m_style = 1;
    QString m_idle;
    QString m_recording;
};

} // namespace velmora
