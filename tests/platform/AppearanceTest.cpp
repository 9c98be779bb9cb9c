#include "platform/appearance/Appearance.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {

/// A settings portal with one setting, served on its own connection to the session bus.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakePortal(uint scheme)
        : m_scheme(scheme),
          m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"))) {
        m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                             QDBusConnection::ExportScriptableSlots |
                                 QDBusConnection::ExportScriptableSignals);
        m_serving = m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~FakePortal() override {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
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
    FakePortal portal(1);
    ASSERT_TRUE(portal.serving());
    Appearance appearance(QDBusConnection::sessionBus());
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
    Appearance appearance(QDBusConnection::sessionBus());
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
