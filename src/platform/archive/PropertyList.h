#pragma once

#include "platform/archive/PlistValue.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

/// Reading and writing property lists. The readers trust nothing in their input: depth, counts, offsets and
/// the size of what shared entries would expand to are checked against the size of the input, so damaged or
/// hostile bytes give "does not decode" quickly instead of a crash, a hang or a huge allocation.
namespace PropertyList {

/// Nesting deeper than this does not decode (no program of ours writes more than a few levels).
inline constexpr int kMaxDepth = 512;

/// Reads a binary ("bplist00") or XML property list. Absent when the bytes do not decode; `why` then holds
/// a short reason that begins with "does not decode".
[[nodiscard]] std::optional<PlistValue> read(const QByteArray &bytes, QString *why = nullptr);
[[nodiscard]] std::optional<PlistValue> readBinary(const QByteArray &bytes, QString *why = nullptr);
[[nodiscard]] std::optional<PlistValue> readXml(const QByteArray &bytes, QString *why = nullptr);

/// A binary property list of the value. Equal scalars are stored once. An invalid value, or one nested
/// deeper than kMaxDepth, gives empty bytes.
[[nodiscard]] QByteArray writeBinary(const PlistValue &value);
/// An XML property list of the value, for people to read; UIDs are written as {"CF$UID": n}.
[[nodiscard]] QByteArray writeXml(const PlistValue &value);

} // namespace PropertyList

} // namespace velmora
