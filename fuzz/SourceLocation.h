// Forced into every file of the fuzz build: clang 14, the newest clang with a libFuzzer runtime on Debian 12,
// lacks the builtin that the standard library's std::source_location needs. The older experimental type
// offers the same members.
#pragma once

#if defined(__cplusplus) && defined(__clang__) && __clang_major__ < 15
#include <experimental/source_location>
namespace std {
using source_location = experimental::source_location;
} // namespace std
#endif
