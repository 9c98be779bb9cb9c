#include "widgets/appearance/SystemColors.h"

namespace velmora {

namespace {

struct Row {
    SystemColor name;
    QColor light;
    QColor dark;
};

// The desktop's neutral greys and the program's accent, light and dark.
const Row kTable[] = {
    {SystemColor::WindowBackground, QColor(0xEC, 0xEC, 0xEC), QColor(0x32, 0x32, 0x32)},
    {SystemColor::ControlBackground, QColor(0xFF, 0xFF, 0xFF), QColor(0x1E, 0x1E, 0x1E)},
    {SystemColor::TextBackground, QColor(0xFF, 0xFF, 0xFF), QColor(0x1E, 0x1E, 0x1E)},
    {SystemColor::Label, QColor(0, 0, 0, 0xD9), QColor(0xFF, 0xFF, 0xFF, 0xD9)},
    {SystemColor::SecondaryLabel, QColor(0, 0, 0, 0x80), QColor(0xFF, 0xFF, 0xFF, 0x8C)},
    {SystemColor::TertiaryLabel, QColor(0, 0, 0, 0x42), QColor(0xFF, 0xFF, 0xFF, 0x40)},
    {SystemColor::Separator, QColor(0, 0, 0, 0x1A), QColor(0xFF, 0xFF, 0xFF, 0x1A)},
    {SystemColor::Selection, QColor(0xB3, 0xD7, 0xFF), QColor(0x3F, 0x63, 0x8B)},
    {SystemColor::ControlAccent, QColor(0x00, 0x7A, 0xFF), QColor(0x0A, 0x84, 0xFF)},
    {SystemColor::SystemBlue, QColor(0x00, 0x7A, 0xFF), QColor(0x0A, 0x84, 0xFF)},
    {SystemColor::SystemGray, QColor(0x8E, 0x8E, 0x93), QColor(0x98, 0x98, 0x9D)},
    {SystemColor::White, QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF)},
    {SystemColor::Black, QColor(0, 0, 0), QColor(0, 0, 0)},
    {SystemColor::Clear, QColor(0, 0, 0, 0), QColor(0, 0, 0, 0)},
    {SystemColor::Gray, QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)},
    {SystemColor::DarkGray, QColor(0x55, 0x55, 0x55), QColor(0x55, 0x55, 0x55)},
    {SystemColor::LightGray, QColor(0xAA, 0xAA, 0xAA), QColor(0xAA, 0xAA, 0xAA)},
    {SystemColor::Red, QColor(0xFF, 0, 0), QColor(0xFF, 0, 0)},
    {SystemColor::Green, QColor(0, 0xFF, 0), QColor(0, 0xFF, 0)},
    {SystemColor::Orange, QColor(0xFF, 0x80, 0), QColor(0xFF, 0x80, 0)},
    {SystemColor::Yellow, QColor(0xFF, 0xFF, 0), QColor(0xFF, 0xFF, 0)},
    {SystemColor::Blue, QColor(0, 0, 0xFF), QColor(0, 0, 0xFF)},
};

QColor pick(SystemColor name, ColorScheme scheme) {
    return SystemColors::color(name).resolved(scheme);
}

/// A colour over an opaque background, so the palette gets no translucent text.
QColor over(QColor colour, QColor background) {
    const double a = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * a + background.redF() * (1 - a),
                            colour.greenF() * a + background.greenF() * (1 - a),
                            colour.blueF() * a + background.blueF() * (1 - a));
}

} // namespace

ThemeColor SystemColors::color(SystemColor name) {
    for (const Row &row : kTable) {
        if (row.name == name) {
            return {row.light, row.dark};
        }
    }
    return {};
}

QPalette SystemColors::palette(ColorScheme scheme) {
    const QColor window = pick(SystemColor::WindowBackground, scheme);
    const QColor base = pick(SystemColor::TextBackground, scheme);
    const QColor text = over(pick(SystemColor::Label, scheme), base);
    const QColor windowText = over(pick(SystemColor::Label, scheme), window);
    const QColor muted = over(pick(SystemColor::TertiaryLabel, scheme), window);
    const bool dark = scheme == ColorScheme::Dark;
    const QColor button = dark ? QColor(0x46, 0x46, 0x46) : QColor(0xFF, 0xFF, 0xFF);

    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, windowText);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, dark ? base.lighter(130) : base.darker(104));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, over(pick(SystemColor::SecondaryLabel, scheme), base));
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, over(pick(SystemColor::Label, scheme), button));
    p.setColor(QPalette::BrightText, dark ? Qt::white : Qt::black);
    p.setColor(QPalette::Highlight, pick(SystemColor::ControlAccent, scheme));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, pick(SystemColor::SystemBlue, scheme));
    p.setColor(QPalette::Light, dark ? window.lighter(160) : Qt::white);
    p.setColor(QPalette::Midlight, dark ? window.lighter(130) : window.lighter(105));
    p.setColor(QPalette::Mid, dark ? window.lighter(110) : window.darker(130));
    p.setColor(QPalette::Dark, dark ? window.darker(150) : window.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, muted);
    }
    return p;
}

} // namespace velmora
