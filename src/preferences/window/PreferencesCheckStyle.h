#pragma once

#include <QProxyStyle>

namespace velmora {

/// The check boxes of the preferences window, drawn the window's own way: a rounded box whose edge reads on
/// the light and the dark page alike, filled with the accent and ticked in white when on. Everything else
/// is the application's style.
class PreferencesCheckStyle : public QProxyStyle {
    Q_OBJECT
public:
    /// One style for every such box, made once: a widget does not own its style.
    [[nodiscard]] static PreferencesCheckStyle &share();
    /// Gives every check box below `root` this style.
    static void applyTo(QWidget *root);

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    PreferencesCheckStyle();
};

} // namespace velmora
