#pragma once

// Two families of value helpers share names (an MD5 text, a Base64 decoder, a card-number check, the dates of
// a week) but not every detail of their behaviour. They live in two inner namespaces so that a caller says
// which one it means:
//
//   velmora::kit  the utility kit's string, date and list extensions, used by the reply windows and the
//   shell. velmora::ext  the foundation extensions used by the account side and the widgets: ciphers and
//   digests, dates
//                 and weekdays, text operations, paths, dictionaries, JSON, files, processes, numbers,
//                 validation.
//
// A job both families do has one engine, in plain `velmora` (or `velmora::detail` when it is not meant to be
// called directly); each family's function is then a few lines that keep its own differences.
// Types that only one family has (a logger, an observer base) may stay in plain `velmora`.

namespace velmora {
namespace kit {}
namespace ext {}
namespace detail {}
} // namespace velmora
