#pragma once

#include <QByteArray>

#include <cstdio>

namespace velmora {

/// The cipher helpers report a failure as one line on standard output, so that it shows whether or not
/// logging is on. Callers pass fixed texts and status numbers only.
inline void writeDiagnosticLine(const QByteArray &line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace velmora
