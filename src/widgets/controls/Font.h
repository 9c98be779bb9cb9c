#pragma once

#include <QFont>

#include <optional>

namespace velmora {

/// Fonts by size and weight. A size is in points of the screen (logical pixels), as every size here.
namespace Font {
/// The desktop's interface font at the size, in the weight when one is given.
[[nodiscard]] QFont system(double size, std::optional<QFont::Weight> weight = std::nullopt);
/// The family in the weight when the machine has it, else the interface font in that weight.
[[nodiscard]] QFont family(const QString &name, double size, std::optional<QFont::Weight> weight);

[[nodiscard]] inline QFont ultraLight(double size) {
    return system(size, QFont::Thin);
}
[[nodiscard]] inline QFont thin(double size) {
    return system(size, QFont::ExtraLight);
}
[[nodiscard]] inline QFont light(double size) {
    return system(size, QFont::Light);
}
[[nodiscard]] inline QFont regular(double size) {
    return system(size);
}
[[nodiscard]] inline QFont medium(double size) {
    return system(size, QFont::Medium);
}
[[nodiscard]] inline QFont semibold(double size) {
    return system(size, QFont::DemiBold);
}
[[nodiscard]] inline QFont bold(double size) {
    return system(size, QFont::Bold);
}
[[nodiscard]] inline QFont heavy(double size) {
    return system(size, QFont::ExtraBold);
}
[[nodiscard]] inline QFont black(double size) {
    return system(size, QFont::Black);
}

/// A Chinese interface face where it is installed.
inline const QString kPingFang = QStringLiteral("PingFang SC");
[[nodiscard]] inline QFont pingFangUltralight(double size) {
    return family(kPingFang, size, QFont::Thin);
}
[[nodiscard]] inline QFont pingFangThin(double size) {
    return family(kPingFang, size, QFont::ExtraLight);
}
[[nodiscard]] inline QFont pingFangLight(double size) {
    return family(kPingFang, size, QFont::Light);
}
[[nodiscard]] inline QFont pingFangRegular(double size) {
    return family(kPingFang, size, std::nullopt);
}
[[nodiscard]] inline QFont pingFangMedium(double size) {
    return family(kPingFang, size, QFont::Medium);
}
[[nodiscard]] inline QFont pingFangSemibold(double size) {
    return family(kPingFang, size, QFont::DemiBold);
}
} // namespace Font

} // namespace velmora
