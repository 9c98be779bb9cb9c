#pragma once

#include <QGraphicsEffect>

namespace velmora {

/// Draws a card grown by part of its lift, with a soft shadow. An effect may paint beyond its widget's
/// bounds (into the parent), so the grown card is not cut at its own edges.
class CardLiftEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit CardLiftEffect(QObject *parent = nullptr);

    /// 0 at rest, 1 fully lifted.
    [[nodiscard]] double progress() const { return m_progress; }
    void setProgress(double progress);

    [[nodiscard]] QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    [[nodiscard]] QTransform transformFor(const QRectF &rect) const;

    double m_progress = 0;
};

} // namespace velmora
