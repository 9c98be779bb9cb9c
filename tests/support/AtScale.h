#pragma once

namespace velmora::test {

/// For tests that must see screens of another density: true when this process has that density (run the
/// test's body); otherwise the current test is run again in a child process with QT_SCALE_FACTOR set, its
/// outcome is reported here as this test's, and the answer is false.
[[nodiscard]] bool atScale(double scale);

} // namespace velmora::test
