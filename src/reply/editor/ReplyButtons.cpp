#include "reply/editor/ReplyButtons.h"

#include "reply/picker/ReplyIcons.h"
#include "widgets/controls/Buttons.h"

namespace velmora::ReplyButtons {

PlainButton *imageButton(QWidget *parent, const QString &artwork, const QString &name,
                         std::function<void()> action) {
    PlainButton *button = buttonWithImage(ReplyIcons::icon(artwork), [action = std::move(action)](QWidget *) {
        if (action) {
            action();
        }
    });
    button->setParent(parent);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace velmora::ReplyButtons
