#pragma once

#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/ThemeColor.h"

#include <QColor>
#include <QString>

#include <optional>

namespace velmora {

/// Colour text in "#RRGGBB" or "#RRGGBBAA", upper case: one engine for the kit's and the account side's
/// conversions, which differ in how a component becomes a byte.
namespace ColorText {
enum class Rounding {
    /// component x 255, cut toward zero (0.999 gives 254).
    Truncate,
    /// component x 255 to the nearest whole number, halves away from zero (0.5 gives 128).
    Nearest,
};
enum class Digits { SixUnlessTranslucent, Eight, Six };
[[nodiscard]] QString format(const QColor &color, Digits digits, Rounding rounding);
/// "#" (optional), then 3, 4, 6 or 8 hexadecimal digits and nothing else; 3 and 4 digits stand doubled.
/// With `trim`, white space around the text is dropped first. None for any other text.
[[nodiscard]] std::optional<QColor> parse(QString text, bool trim);
} // namespace ColorText

// The kit's names. Bytes are cut toward zero.
[[nodiscard]] inline QString hexString(const QColor &c) {
    return ColorText::format(c, ColorText::Digits::SixUnlessTranslucent, ColorText::Rounding::Truncate);
}
[[nodiscard]] inline QString hexStringWithAlpha(const QColor &c) {
    return ColorText::format(c, ColorText::Digits::Eight, ColorText::Rounding::Truncate);
}
[[nodiscard]] inline QString hexStringWithoutAlpha(const QColor &c) {
    return ColorText::format(c, ColorText::Digits::Six, ColorText::Rounding::Truncate);
}
/// The colour of a text of 3 to 9 characters; a refusal is logged.
[[nodiscard]] std::optional<QColor> colorWithHexString(const QString &text);
/// A callable that gives this colour with another alpha.
[[nodiscard]] inline auto alpha(QColor color) {
    return [color](double a) {
        QColor c = color;
        c.setAlphaF(static_cast<float>(std::clamp(a, 0.0, 1.0)));
        return c;
    };
}

/// The account side's colour constructors and conversions. Bytes round to the nearest.
namespace Color {
[[nodiscard]] inline QColor rgb(quint8 r, quint8 g, quint8 b, double alpha = 1) {
    return QColor::fromRgbF(r / 255.F, g / 255.F, b / 255.F, static_cast<float>(alpha));
}
[[nodiscard]] inline QColor gray(quint8 level) {
    return rgb(level, level, level);
}
/// 0xRRGGBB.
[[nodiscard]] inline QColor rgbHex(quint32 value) {
    return rgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}
[[nodiscard]] inline QColor whiteLevel(double white, double alpha) {
    return QColor::fromRgbF(static_cast<float>(white), static_cast<float>(white), static_cast<float>(white),
                            static_cast<float>(alpha));
}
[[nodiscard]] inline QColor blackAlpha(double alpha) {
    return whiteLevel(0, alpha);
}
[[nodiscard]] inline QColor whiteAlpha(double alpha) {
    return whiteLevel(1, alpha);
}
/// Each component one of 255 levels below full; opaque.
[[nodiscard]] QColor random();
[[nodiscard]] inline std::optional<QColor> hex(const QString &text) {
    return ColorText::parse(text, true);
}
[[nodiscard]] inline QColor hexOrClear(const QString &text) {
    return hex(text).value_or(QColor(0, 0, 0, 0));
}
[[nodiscard]] inline ThemeColor dynamic(QColor light, std::optional<QColor> dark = std::nullopt) {
    return {light, dark};
}
/// Alpha times the factor, kept within 0 to 1.
[[nodiscard]] QColor scaledAlpha(const QColor &color, double factor);
[[nodiscard]] inline QString hexString(const QColor &c) {
    return ColorText::format(c, ColorText::Digits::SixUnlessTranslucent, ColorText::Rounding::Nearest);
}
[[nodiscard]] inline QString hexStringRGBA(const QColor &c) {
    return ColorText::format(c, ColorText::Digits::Eight, ColorText::Rounding::Nearest);
}
[[nodiscard]] inline QString hexStringRGB(const QColor &c) {
    return ColorText::format(c, ColorText::Digits::Six, ColorText::Rounding::Nearest);
}
} // namespace Color

/// Shared colour constants, from the system colour table.
namespace ColorPalette {
[[nodiscard]] inline ThemeColor white() {
    return SystemColors::color(SystemColor::White);
}
[[nodiscard]] inline ThemeColor black() {
    return SystemColors::color(SystemColor::Black);
}
[[nodiscard]] inline ThemeColor clear() {
    return SystemColors::color(SystemColor::Clear);
}
[[nodiscard]] inline ThemeColor gray() {
    return SystemColors::color(SystemColor::Gray);
}
[[nodiscard]] inline ThemeColor darkGray() {
    return SystemColors::color(SystemColor::DarkGray);
}
[[nodiscard]] inline ThemeColor lightGray() {
    return SystemColors::color(SystemColor::LightGray);
}
[[nodiscard]] inline ThemeColor red() {
    return SystemColors::color(SystemColor::Red);
}
[[nodiscard]] inline ThemeColor green() {
    return SystemColors::color(SystemColor::Green);
}
[[nodiscard]] inline ThemeColor orange() {
    return SystemColors::color(SystemColor::Orange);
}
[[nodiscard]] inline ThemeColor yellow() {
    return SystemColors::color(SystemColor::Yellow);
}
[[nodiscard]] inline ThemeColor blue() {
    return SystemColors::color(SystemColor::Blue);
}
[[nodiscard]] inline ThemeColor systemBlue() {
    return SystemColors::color(SystemColor::SystemBlue);
}
[[nodiscard]] inline ThemeColor controlAccent() {
    return SystemColors::color(SystemColor::ControlAccent);
}
} // namespace ColorPalette

} // namespace velmora
