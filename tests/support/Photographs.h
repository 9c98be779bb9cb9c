#pragma once

#include "widgets/appearance/AppearanceSource.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {

/// Takes a picture of the whole screen in light and in dark appearance, as
/// <folder>/<what>-<light|dark>-x<scale>.png, for a person to look at. Header-only: only test programs that
/// link the widgets include it.
inline void photographLightAndDark(const QString &folder, const char *what, FixedAppearanceSource &desktop) {
    const QString scale = QString::number(QGuiApplication::primaryScreen()->devicePixelRatio());
    for (const auto &[scheme, name] :
         {std::pair{ColorScheme::Light, "light"}, std::pair{ColorScheme::Dark, "dark"}}) {
        desktop.setScheme(scheme);
        QTest::qWait(300);
        const QString file =
            QStringLiteral("%1/%2-%3-x%4.png").arg(folder, QLatin1String(what), QLatin1String(name), scale);
        EXPECT_EQ(QProcess::execute(QStringLiteral("import"),
                                    {QStringLiteral("-window"), QStringLiteral("root"), file}),
                  0);
    }
}

} // namespace velmora::test
