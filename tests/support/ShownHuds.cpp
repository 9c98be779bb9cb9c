#include "support/ShownHuds.h"

#include "widgets/hud/KXHud.h"

#include <QApplication>
#include <QLabel>

namespace velmora::test {

QStringList shownHudTexts() {
    QStringList texts;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (const KXHud *hud : top->findChildren<KXHud *>()) {
            if (!hud->isHidden() && hud->hudWindow() != nullptr && hud->hudWindow()->isVisible()) {
                texts << hud->textLabel()->text();
            }
        }
    }
    return texts;
}

} // namespace velmora::test
