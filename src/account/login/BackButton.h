#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXControl.h"

namespace velmora {

class ImageView;

/// The arrow button that leads from the registration and forgotten-password forms back to the login form.
/// It darkens while the pointer is over it; its owner gives it its frame and its click handler.
class BackButton : public FrameLayout<KXControl> {
    Q_OBJECT
public:
    explicit BackButton(QWidget *parent = nullptr);

    [[nodiscard]] ImageView *iconView() const { return m_iconView; }

protected:
    void layout() override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    ImageView *m_iconView;
};

} // namespace velmora
