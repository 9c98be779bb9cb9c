#pragma once

#include "widgets/hud/KXHudStyle.h"

#include <QWidget>

namespace velmora {

/// The HUD's panel: an opaque rounded rectangle in the style's colour, so that it looks the same with or
/// without a compositor. It holds the mark and the text.
class KXHudContentView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kCornerRadius = 10;

    explicit KXHudContentView(QWidget *parent = nullptr);

    [[nodiscard]] KXHudStyle style() const { return m_style; }
    void setStyle(KXHudStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KXHudStyle m_style = KXHudStyleDark;
};

} // namespace velmora
