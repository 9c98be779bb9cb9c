#pragma once

#include "foundation/localization/Localization.h"
#include "support/FixedAppearance.h"
#include "support/Windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace velmora::test {

/// Takes pictures of the whole screen in light and in dark appearance, set through `desktop`, as
/// <folder>/<what>-<light|dark>-x<scale>-<language>.png, for a person to look at; `before` runs after each
/// change of scheme. Each window shown is also drawn into a picture of its own, whole even where it stands
/// off the screen. The interface language is the desktop's (LANG=de_DE.UTF-8, say).
template <typename Desktop>
void photographLightAndDark(const QString &folder, const char *what, Desktop &desktop,
                            const std::function<void()> &before = {}) {
    const QString scale = QString::number(QGuiApplication::primaryScreen()->devicePixelRatio());
    for (const auto &[scheme, name] :
         {std::pair{ColorScheme::Light, "light"}, std::pair{ColorScheme::Dark, "dark"}}) {
        desktop.setScheme(scheme);
        if (before) {
            before();
        }
        drawNow();
        const QString stem =
            QStringLiteral("%1/%2-%3-x%4-%5")
                .arg(folder, QLatin1String(what), QLatin1String(name), scale, Localization::current());
        EXPECT_EQ(
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                         stem + QStringLiteral(".png")}),
            0);
        int n = 0;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->isWindow() && window->windowType() != Qt::ToolTip) {
                window->grab().save(stem + QStringLiteral("-window%1-%2.png")
                                               .arg(++n)
                                               .arg(QString::fromLatin1(window->metaObject()->className())
                                                        .section(QLatin1String("::"), -1)));
            }
        }
    }
}

/// The pictures of a gallery test, into the folder named by VELMORA_GALLERY; without the variable nothing
/// is wanted. While it lives the widgets see a desktop whose scheme it sets. Kept in the header: the test
/// programs link the widgets, the support library does not.
class Photographer {
public:
    Photographer() : m_folder(qEnvironmentVariable("VELMORA_GALLERY")) {}

    [[nodiscard]] bool wanted() const { return !m_folder.isEmpty(); }

    /// The whole screen, light and dark; `before` runs after each change of scheme.
    void photograph(const char *what, const std::function<void()> &before = {}) {
        photographLightAndDark(m_folder, what, m_desktop, before);
    }

private:
    QString m_folder;
    FixedAppearance m_desktop;
};

} // namespace velmora::test
