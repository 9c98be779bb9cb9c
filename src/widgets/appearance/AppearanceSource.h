#pragma once

#include "widgets/appearance/ColorScheme.h"

#include <QObject>

namespace velmora {

/// Where the desktop's light or dark choice comes from. The widgets ask it and follow its `changed`.
class AppearanceSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual ColorScheme scheme() const = 0;

Q_SIGNALS:
    void changed();
};

/// A source whose scheme is set by hand: for a program that decides for itself, and for tests.
class FixedAppearanceSource : public AppearanceSource {
    Q_OBJECT
public:
    explicit FixedAppearanceSource(ColorScheme scheme, QObject *parent = nullptr)
        : AppearanceSource(parent), m_scheme(scheme) {}
    [[nodiscard]] ColorScheme scheme() const override { return m_scheme; }
    void setScheme(ColorScheme scheme) {
        if (scheme != m_scheme) {
            m_scheme = scheme;
            Q_EMIT changed();
        }
    }

private:
    ColorScheme m_scheme;
};

/// The desktop's own choice: its settings portal, else the application palette.
class DesktopAppearanceSource : public AppearanceSource {
    Q_OBJECT
public:
    explicit DesktopAppearanceSource(QObject *parent = nullptr);
    [[nodiscard]] ColorScheme scheme() const override;
};

} // namespace velmora
