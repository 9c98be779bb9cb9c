#include "platform/appearance/Appearance.h"

#include "support/PrivateBus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {

/// A settings portal with one setting, served on a bus of the test's own.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    FakePortal(uint scheme, test::PrivateBus &bus)
        : m_scheme(scheme), m_bus(bus.connect(QStringLiteral("portal"))) {
        m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                             QDBusConnection::ExportScriptableSlots |
                                 QDBusConnection::ExportScriptableSignals);
        m_serving = m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    [[nodiscard]] bool serving() const { return m_serving; }

    void change(uint scheme) {
        m_scheme = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(m_scheme));
        m_bus.send(signal);
    }

public Q_SLOTS:
    // Older portals answer with the value wrapped twice; so does this one.
    Q_SCRIPTABLE QDBusVariant Read(const QString &group, const QString &key) {
        if (group == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme")) {
            return QDBusVariant(QVariant::fromValue(QDBusVariant(m_scheme)));
        }
        return QDBusVariant(QVariant());
    }

private:
    uint m_scheme;
    QDBusConnection m_bus;
    bool m_serving = false;
};

namespace {

QPalette paletteWith(QColor window, QColor text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

TEST(Appearance, RulesForTheColourSchemeAndThePalette) {
    EXPECT_EQ(Appearance::darkFromColorScheme(0), std::nullopt);
    EXPECT_EQ(Appearance::darkFromColorScheme(1), std::optional<bool>(true));
    EXPECT_EQ(Appearance::darkFromColorScheme(2), std::optional<bool>(false));
    EXPECT_EQ(Appearance::darkFromColorScheme(7), std::nullopt);
    EXPECT_TRUE(Appearance::isDarkPalette(paletteWith(QColor(30, 30, 30), Qt::white)));
    EXPECT_FALSE(Appearance::isDarkPalette(paletteWith(QColor(240, 240, 240), Qt::black)));
}

TEST(Appearance, FollowsThePortalAndItsChanges) {
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    FakePortal portal(1, bus);
    ASSERT_TRUE(portal.serving());
    Appearance appearance(bus.connect(QStringLiteral("appearance")));
    QSignalSpy changes(&appearance, &Appearance::darkChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return appearance.portalPreference().has_value(); }, 5000));
    EXPECT_TRUE(appearance.isDark());

    portal.change(2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return appearance.portalPreference() == std::optional<bool>(false); }, 5000));
    EXPECT_FALSE(appearance.isDark());
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_FALSE(changes.last().first().toBool());

    // No preference: the palette decides again.
    portal.change(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !appearance.portalPreference().has_value(); }, 5000));
    EXPECT_EQ(appearance.isDark(), Appearance::isDarkPalette(QGuiApplication::palette()));
}

TEST(Appearance, WithoutAPortalThePaletteDecides) {
    test::PrivateBus bus;
    Appearance appearance(bus.connect(QStringLiteral("appearance")));
    QSignalSpy dark(&appearance, &Appearance::darkChanged);
    QSignalSpy paletteDark(&appearance, &Appearance::paletteDarkChanged);
    const QPalette original = QApplication::palette();
    const bool wasDark = appearance.isDark();

    QApplication::setPalette(wasDark ? paletteWith(QColor(240, 240, 240), Qt::black)
                                     : paletteWith(QColor(30, 30, 30), Qt::white));
    EXPECT_EQ(appearance.isDark(), !wasDark);
    EXPECT_EQ(appearance.isPaletteDark(), !wasDark);
    EXPECT_EQ(dark.size(), 1);
    EXPECT_EQ(paletteDark.size(), 1);
    QApplication::setPalette(original);
    EXPECT_EQ(appearance.isDark(), wasDark);
    EXPECT_FALSE(appearance.portalPreference().has_value());
}

} // namespace
} // namespace velmora

#include "AppearanceTest.moc"
