#pragma once

#include <QGraphicsEffect>

#include <functional>

namespace velmora {

/// Draws a card lifted by part of its lift: a soft shadow and the card's plate grown around its centre, then
/// the card's content as it is, so text stays sharp. An effect may paint beyond its widget's bounds (into the
/// parent), so the grown plate is not cut at the card's own edges.
class CardLiftEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    /// Paints the card's plate into the rectangle (the card's coordinates).
    using PlatePainter = std::function<void(QPainter &painter, const QRectF &rect)>;

    explicit CardLiftEffect(PlatePainter platePainter, QObject *parent = nullptr);

    /// 0 at rest, 1 fully lifted.
    [[nodiscard]] double progress() const { return m_progress; }
    void setProgress(double progress);

    [[nodiscard]] QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    [[nodiscard]] QTransform transformFor(const QRectF &rect) const;

    PlatePainter m_platePainter;
    double m_progress = 0;
};

} // namespace velmora
