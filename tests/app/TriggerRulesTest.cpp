// The rules under the triggers, as plain values: the double tap and the window's place.
#include "app/DoubleTapDetector.h"
#include "app/ShortcutOrigin.h"
#include "platform/input/ModifierFlags.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

constexpr quint64 kControl = ModifierFlag::Control;
constexpr quint64 kShift = ModifierFlag::Shift;
constexpr quint64 kCapsLock = ModifierFlag::CapsLock;
constexpr quint64 kFunction = ModifierFlag::Function;

struct Change {
    quint64 flags;
    double time;
};

struct TapCase {
    const char *name;
    quint64 doubleFlags;
    std::vector<Change> changes;
    /// Index of the change at which a key is typed (before that change), -1 for none.
    int keyBefore;
    /// The changes that complete a double tap.
    std::vector<size_t> fires;
};

TEST(DoubleTapDetector, TellsADoubleTapFromOtherPresses) {
    const double t = 1000;
    const TapCase cases[] = {
        {"two taps within half a second",
         kControl,
         {{kControl, t}, {0, t + 0.1}, {kControl, t + 0.3}, {0, t + 0.35}},
         -1,
         {2}},
        {"off when no modifier is chosen", 0, {{kControl, t}, {0, t + 0.1}, {kControl, t + 0.3}}, -1, {}},
        {"another modifier than the chosen one",
         kShift,
         {{kControl, t}, {0, t + 0.1}, {kControl, t + 0.3}},
         -1,
         {}},
        {"Caps Lock on does not count",
         kControl,
         {{kControl | kCapsLock, t}, {kCapsLock, t + 0.1}, {kControl | kCapsLock, t + 0.3}},
         -1,
         {2}},
        {"a press right after the release is a bounce; the next press starts anew",
         kControl,
         {{kControl, t},
          {0, t + 0.1},
          {kControl, t + 0.13},
          {0, t + 0.2},
          {kControl, t + 0.3},
          {0, t + 0.35},
          {kControl, t + 0.5}},
         -1,
         {6}},
        {"too slow: the second press is a new first tap",
         kControl,
         {{kControl, t}, {0, t + 0.3}, {kControl, t + 0.6}, {0, t + 0.7}, {kControl, t + 0.9}},
         -1,
         {4}},
        {"a key typed in between", kControl, {{kControl, t}, {0, t + 0.1}, {kControl, t + 0.3}}, 2, {}},
        {"a second modifier added clears the first tap",
         kControl,
         {{kControl, t}, {kControl | kShift, t + 0.1}, {0, t + 0.2}, {kControl, t + 0.3}},
         -1,
         {}},
        {"a recorded word with the function bit is no tap",
         kControl,
         {{kControl | kFunction, t}, {0, t + 0.1}, {kControl, t + 0.3}, {0, t + 0.35}, {kControl, t + 0.45}},
         -1,
         {4}},
        {"the clock went back", kControl, {{kControl, t}, {0, t - 0.5}, {kControl, t - 0.3}}, -1, {}},
    };
    for (const TapCase &c : cases) {
        SCOPED_TRACE(c.name);
        DoubleTapDetector detector;
        std::vector<size_t> fired;
        for (size_t i = 0; i < c.changes.size(); ++i) {
            if (c.keyBefore == int(i)) {
                detector.keyEvent();
            }
            if (detector.flagsChanged(c.changes[i].flags, c.changes[i].time, c.doubleFlags)) {
                fired.push_back(i);
            }
        }
        EXPECT_EQ(fired, c.fires);
    }
}

TEST(OriginNear, OpensBelowTheClickAndStaysOnTheScreen) {
    const QRect screen(0, 0, 1440, 900);
    const QSize window(400, 250);
    const struct {
        const char *name;
        QPoint click;
        QPoint origin;
    } cases[] = {
        {"below and right of the click", {100, 100}, {100, 120}},
        {"moved left at the right edge", {1340, 100}, {1040, 120}},
        {"above the click at the bottom", {100, 700}, {100, 430}},
        {"both at the bottom-right corner", {1400, 880}, {1040, 610}},
        {"exactly fitting stays below", {1040, 630}, {1040, 650}},
        {"no clamping at the left or top", {-50, 5}, {-50, 25}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(originNear(c.click, window, screen), c.origin);
    }
    // A second screen to the right keeps its own edges.
    EXPECT_EQ(originNear({2800, 100}, window, QRect(1440, 0, 1440, 900)), QPoint(2480, 120));
}

} // namespace
} // namespace velmora
