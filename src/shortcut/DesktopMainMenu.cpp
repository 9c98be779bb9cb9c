#include "shortcut/DesktopMainMenu.h"

#include "shortcut/KQSLocalizedString.h"

#include <QAction>

namespace velmora {

std::unique_ptr<QMenu> desktopMainMenu() {
    auto menu = std::make_unique<QMenu>();
    const auto add = [&](const QString &title, const QList<QKeySequence> &keys) {
        menu->addAction(title)->setShortcuts(keys);
    };
    add(KQSLocalizedString(QStringLiteral("Undo")), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    add(KQSLocalizedString(QStringLiteral("Redo")), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    add(KQSLocalizedString(QStringLiteral("Cut")), {QKeySequence(Qt::CTRL | Qt::Key_X)});
    add(KQSLocalizedString(QStringLiteral("Copy")), {QKeySequence(Qt::CTRL | Qt::Key_C)});
    add(KQSLocalizedString(QStringLiteral("Paste")),
        {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
         QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    add(KQSLocalizedString(QStringLiteral("Select All")), {QKeySequence(Qt::CTRL | Qt::Key_A)});
    return menu;
}

} // namespace velmora
