#pragma once

#include "widgets/appearance/ThemeColor.h"

#include <QAbstractButton>

namespace velmora {

/// The recorder's main button: a rounded bezel with its title centred in the title colour. Checked while the
/// recorder records, when the bezel takes the accent colour.
class ShortcutTitleButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ShortcutTitleButton(QWidget *parent = nullptr);

    void setTitleColor(const ThemeColor &color);
    [[nodiscard]] const ThemeColor &titleColor() const { return m_titleColor; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemeColor m_titleColor;
};

} // namespace velmora
