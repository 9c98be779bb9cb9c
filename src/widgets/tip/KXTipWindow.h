#pragma once

#include <QLabel>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

namespace velmora {

/// A small tip beside a button: one centred line in a bordered box, never focused and never in the way of
/// the pointer. It belongs to the button's window.
class KXTipWindow : public QWidget {
    Q_OBJECT
public:
    explicit KXTipWindow(QWidget *parent = nullptr);

    [[nodiscard]] const QString &tip() const { return m_tip; }
    void setTip(const QString &tip) { m_tip = tip; }
    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }

    /// Sizes the box to the text, 3 points around it.
    void reloadTip();
    /// Shows the tip under the button, its left edge at the pointer and 5 points inside the screen; nothing
    /// for a button outside a window or a screen.
    void showForButton(QWidget *button);

    /// Where the tip goes: 8 points under the button, at the pointer's x, kept 5 points inside the screen.
    [[nodiscard]] static QPointF tipOrigin(const QRectF &button, double pointerX, QSizeF tip,
                                           const QRectF &screen);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_tip;
    QLabel *m_titleLabel;
};

} // namespace velmora
