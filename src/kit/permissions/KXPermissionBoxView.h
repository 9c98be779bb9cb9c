#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

/// The rounded panel that holds the guidance window's rows: a light veil over the window in light
/// appearance, a dark one in dark, recoloured as the appearance changes.
class KXPermissionBoxView : public QWidget {
    Q_OBJECT
public:
    explicit KXPermissionBoxView(QWidget *parent = nullptr);

    static constexpr double kCornerRadius = 15;
    /// White at 40 % in light appearance, black at 15 % in dark.
    [[nodiscard]] static QColor fillColor(bool dark);
    [[nodiscard]] QColor currentFill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

} // namespace velmora
