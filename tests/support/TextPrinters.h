#pragma once

#include "platform/archive/AttributedText.h"

#include <ostream>

// Lets failing expectations show styled text as text.
namespace velmora {

void PrintTo(const TextStyle &style, std::ostream *out);
void PrintTo(const TextRun &run, std::ostream *out);
void PrintTo(const TextPicture &picture, std::ostream *out);
void PrintTo(const AttributedText &text, std::ostream *out);

} // namespace velmora
