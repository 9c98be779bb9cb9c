#include "reply/picker/ImageButton.h"

#include "widgets/controls/Buttons.h"

namespace velmora {

PlainButton *imageButton(QWidget *parent, const QIcon &image, const QString &name,
                         std::function<void()> action) {
    PlainButton *button = buttonWithImage(image, [action = std::move(action)](QWidget *) { action(); });
    button->setParent(parent);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace velmora
