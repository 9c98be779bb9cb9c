#pragma once

#include "foundation/localization/Localization.h"
#include "widgets/appearance/AppearanceSource.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace velmora::test {

/// Takes pictures of the screen for a person to look at, light and dark, into the folder named by
/// VELMORA_GALLERY: it hands the widgets a desktop whose scheme it sets. Without the variable nothing is
/// wanted. Each window shown is also drawn into a picture of its own, whole even where it stands off the
/// screen. The interface language is the desktop's (LANG=de_DE.UTF-8, say); its code ends every file name.
/// Kept in the header: the test programs link the widgets, the support library does not.
class Photographer {
public:
    Photographer() : m_folder(qEnvironmentVariable("VELMORA_GALLERY")) {
        auto owned = std::make_unique<FixedAppearanceSource>(ColorScheme::Light);
        m_desktop = owned.get();
        WidgetTheme::share().setSource(std::move(owned));
    }

    [[nodiscard]] bool wanted() const { return !m_folder.isEmpty(); }

    /// The whole screen, light and dark; `before` runs after each change of scheme.
    void photograph(const char *what, const std::function<void()> &before = {}) {
        const QString scale = QString::number(QGuiApplication::primaryScreen()->devicePixelRatio());
        for (const auto &[scheme, name] :
             {std::pair{ColorScheme::Light, "light"}, std::pair{ColorScheme::Dark, "dark"}}) {
            m_desktop->setScheme(scheme);
            if (before) {
                before();
            }
            QTest::qWait(300);
            const QString stem =
                QStringLiteral("%1/%2-%3-x%4-%5")
                    .arg(m_folder, QLatin1String(what), QLatin1String(name), scale, Localization::current());
            EXPECT_EQ(QProcess::execute(
                          QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), stem + QStringLiteral(".png")}),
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

private:
    QString m_folder;
    FixedAppearanceSource *m_desktop = nullptr;
};

} // namespace velmora::test
