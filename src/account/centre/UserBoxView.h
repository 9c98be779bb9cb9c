#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXCFlipView.h"

#include <QColor>
#include <QPointer>

#include <optional>

class QVariantAnimation;

namespace velmora {

class CardLiftEffect;

/// The card that the user centre's panels and tiles are built on: a translucent plate with rounded corners
/// and a thin outline that fades from left to right. While the pointer is over it the plate brightens and,
/// unless `isAnimationEnabled` is off, the card lifts: it grows 10 points wider, and proportionally taller,
/// around its centre, in 0.3 s. The lift is drawn beyond the card's own bounds, so a parent needs a few
/// points of room around its cards for it to show whole.
class UserBoxView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit UserBoxView(QWidget *parent = nullptr);
    ~UserBoxView() override;

    [[nodiscard]] bool isAnimationEnabled() const { return m_animationEnabled; }
    /// On: the pointer is tracked and the card lifts and brightens; off: neither, from now on.
    void setAnimationEnabled(bool enabled);

    /// The plate's and the outline's base colour; white unless changed.
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    /// An opaque fill of the plate in place of the translucent one (a selected tab's, say); none by default.
    [[nodiscard]] std::optional<QColor> fill() const { return m_fill; }
    void setFill(std::optional<QColor> fill);
    [[nodiscard]] bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    /// 15 unless changed.
    [[nodiscard]] double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

    /// Runs the lift (false) or the return to rest (true), from wherever the card stands now.
    void animateHover(bool toRest);
    /// How far the card is lifted: 0 at rest, 1 fully lifted.
    [[nodiscard]] double liftProgress() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    /// Draws what lies over the plate; the plate itself is drawn first.
    virtual void paintContent(QPainter &painter);

private:
    void setProgress(double progress);
    void paintPlate(QPainter &painter, const QRectF &rect) const;

    bool m_animationEnabled = false;
    bool m_highlighted = false;
    QColor m_color = Qt::white;
    std::optional<QColor> m_fill;
    double m_cornerRadius = 15;
    double m_target = 0;
    QPointer<CardLiftEffect> m_effect;
    QVariantAnimation *m_animation;
};

} // namespace velmora
