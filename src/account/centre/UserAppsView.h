#pragma once

#include "account/centre/UserBoxView.h"

#include <QRectF>

class QLabel;

namespace velmora {

class ImageView;

/// A count card of the user centre: how many of the catalogue's applications have a paid edition installed
/// (`isPurchased`) or any edition installed, out of the total, with a thin bar and the share in whole
/// percent. The card shows the numbers it is given and never reads the catalogue itself.
class UserAppsView : public UserBoxView {
    Q_OBJECT
public:
    explicit UserAppsView(bool isPurchased, QWidget *parent = nullptr);

    [[nodiscard]] bool isPurchased() const { return m_isPurchased; }
    /// Restyles the card: its title, icon and the percentage's colour.
    void setIsPurchased(bool isPurchased);
    /// Shows `count` out of `total`.
    void update(qint64 total, qint64 count);

    /// The whole percentage of count in total, cut toward zero; 0 for a total of 0.
    [[nodiscard]] static qint64 percentage(qint64 total, qint64 count);

    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] QLabel *appCountLabel() const { return m_appCountLabel; }
    [[nodiscard]] QLabel *totalCountLabel() const { return m_totalCountLabel; }
    [[nodiscard]] QLabel *progressLabel() const { return m_progressLabel; }
    /// The bar's maximum and value.
    [[nodiscard]] qint64 maximum() const { return m_total; }
    [[nodiscard]] qint64 value() const { return m_count; }

protected:
    void layout() override;
    void paintContent(QPainter &painter) override;

private:
    void setupUI();

    bool m_isPurchased = false;
    qint64 m_total = 0;
    qint64 m_count = 0;
    ImageView *m_iconView;
    QLabel *m_titleLabel;
    QLabel *m_appCountLabel;
    QLabel *m_totalCountLabel;
    QLabel *m_progressLabel;
    QRectF m_bar;
};

} // namespace velmora
