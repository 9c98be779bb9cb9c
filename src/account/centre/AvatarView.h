#pragma once

#include "widgets/image/ImageView.h"

namespace velmora {

/// An image view whose picture is clipped to the rounded corners of the view's layer (a circle for a round
/// avatar), with edges smoothed; otherwise an image view as any other.
class AvatarView : public ImageView {
    Q_OBJECT
public:
    explicit AvatarView(QWidget *parent = nullptr) : ImageView(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmora
