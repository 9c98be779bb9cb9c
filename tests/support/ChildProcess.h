#pragma once

#include <functional>

namespace velmora::test {

/// Runs `work` in a forked child process and answers its result (0 to 255), or -1 when the child did not
/// end normally. For work that must run under limits the test program itself must not take (a file-size
/// limit standing in for a full disk). The child never returns into the test program.
int runInChild(const std::function<int()> &work);

/// Inside a child: lets files grow to `bytes` at most, after which writes fail (EFBIG) instead of the
/// process being killed.
void limitFileSize(long bytes);

} // namespace velmora::test
