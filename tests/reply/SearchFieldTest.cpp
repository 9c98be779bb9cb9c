// The quick-reply window's search capsule.
#include "reply/picker/SearchField.h"

#include "support/FixedAppearance.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Its hint reads in light and in dark, also after the desktop switched while the window existed: the word
// stands out from the capsule around it, lighter on a dark window and darker on a light one.
TEST(SearchField, TheHintStandsOutInLightAndInDark) {
    for (const auto &[first, then] : {std::pair{ColorScheme::Light, ColorScheme::Dark},
                                      std::pair{ColorScheme::Dark, ColorScheme::Light}}) {
        test::FixedAppearance desktop(first);
        QWidget window;
        auto *field = new SearchField(&window);
        field->setGeometry(0, 0, 90, 25);
        window.resize(90, 25);
        // Made ready and kept off the screen, as the quick-reply window is between showings.
        window.ensurePolished();
        field->ensurePolished();
        for (const ColorScheme scheme : {first, then}) {
            SCOPED_TRACE(scheme == ColorScheme::Dark ? "dark" : "light");
            desktop.setScheme(scheme);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const QImage image = window.grab().toImage();
            window.hide();
            const int capsule = image.pixelColor(image.width() - 12, image.height() / 2).lightness();
            // The strongest contrast in the hint's place, counted the way it should go.
            int contrast = 0;
            for (int x = 26; x < image.width() - 14; ++x) {
                for (int y = 5; y < image.height() - 5; ++y) {
                    const int step = image.pixelColor(x, y).lightness() - capsule;
                    contrast = std::max(contrast, scheme == ColorScheme::Dark ? step : -step);
                }
            }
            EXPECT_GT(contrast, 70) << "capsule lightness " << capsule;
        }
    }
}

} // namespace
} // namespace velmora
