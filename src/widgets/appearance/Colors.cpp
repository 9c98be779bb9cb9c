#include "widgets/appearance/Colors.h"

#include <QDebug>
#include <QRandomGenerator>

#include <cmath>

namespace velmora {

namespace {

int byteOf(float component, ColorText::Rounding rounding) {
    const double scaled = static_cast<double>(component) * 255;
    const double value = rounding == ColorText::Rounding::Truncate ? std::trunc(scaled) : std::round(scaled);
    return static_cast<int>(std::clamp(value, 0.0, 255.0));
}

} // namespace

QString ColorText::format(const QColor &color, Digits digits, Rounding rounding) {
    const QColor rgb = color.toRgb();
    const int r = byteOf(rgb.redF(), rounding);
    const int g = byteOf(rgb.greenF(), rounding);
    const int b = byteOf(rgb.blueF(), rounding);
    const int a = byteOf(rgb.alphaF(), rounding);
    const bool eight = digits == Digits::Eight || (digits == Digits::SixUnlessTranslucent && a != 255);
    QString text = QStringLiteral("#%1%2%3")
                       .arg(r, 2, 16, QLatin1Char('0'))
                       .arg(g, 2, 16, QLatin1Char('0'))
                       .arg(b, 2, 16, QLatin1Char('0'));
    if (eight) {
        text += QStringLiteral("%1").arg(a, 2, 16, QLatin1Char('0'));
    }
    return text.toUpper();
}

std::optional<QColor> ColorText::parse(QString text, bool trim) {
    if (trim) {
        text = text.trimmed();
    }
    if (text.startsWith(QLatin1Char('#'))) {
        text.remove(0, 1);
    }
    for (const QChar c : text) {
        if (!std::isxdigit(c.unicode() < 128 ? c.toLatin1() : 'x')) {
            return std::nullopt;
        }
    }
    if (text.size() == 3 || text.size() == 4) {
        QString doubled;
        for (const QChar c : text) {
            doubled += c;
            doubled += c;
        }
        text = doubled;
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    const auto pair = [&](int i) { return text.mid(i * 2, 2).toInt(nullptr, 16); };
    const int alpha = text.size() == 8 ? pair(3) : 255;
    return QColor::fromRgbF(pair(0) / 255.F, pair(1) / 255.F, pair(2) / 255.F, alpha / 255.F);
}

std::optional<QColor> colorWithHexString(const QString &text) {
    std::optional<QColor> colour;
    if (text.size() >= 3 && text.size() <= 9) {
        colour = ColorText::parse(text, false);
    }
    if (!colour) {
        qWarning().noquote() << "colorWithHexString 传入的字符串格式不正确";
    }
    return colour;
}

QColor Color::random() {
    auto level = [] { return static_cast<quint8>(QRandomGenerator::global()->generate() % 255); };
    return rgb(level(), level(), level());
}

QColor Color::scaledAlpha(const QColor &color, double factor) {
    QColor c = color;
    c.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * factor, 0.0, 1.0)));
    return c;
}

} // namespace velmora
