#include "preferences/window/MenuView.h"

#include "foundation/localization/Localization.h"
#include "preferences/window/MenuButton.h"
#include "widgets/access/AccessibleControl.h"

#include <QPointer>

namespace velmora {

MenuView::MenuView(QWidget *parent) : QWidget(parent) {
    setAccessibleTraits(this, {QAccessible::PageTabList, {}, {}});
    setAccessibleName(KXLocalizedString(QStringLiteral("Preferences")));
}

QList<MenuButton *> MenuView::buttons() const {
    QList<MenuButton *> list = findChildren<MenuButton *>(Qt::FindDirectChildrenOnly);
    std::stable_sort(list.begin(), list.end(),
                     [](MenuButton *a, MenuButton *b) { return a->tag() < b->tag(); });
    return list;
}

MenuButton *MenuView::createBtnWithImage(const QIcon &image, const QString &title, qint64 index) {
    MenuButton *button = MenuButton::buttonWithImage(image, title, this);
    button->setTag(index);
    // Among the entries in index order, which is their order on screen: a screen reader lists them so.
    for (MenuButton *other : buttons()) {
        if (other->tag() > index) {
            button->stackUnder(other);
            break;
        }
    }
    const QPointer<MenuButton> guarded(button);
    connect(button, &MenuButton::clicked, this, [this, guarded] {
        if (!guarded.isNull()) {
            clicked(guarded);
        }
    });
    button->show();
    if (m_currentBtn == nullptr) {
        button->setSelected(true);
        m_currentBtn = button;
    }
    layoutButtons();
    return button;
}

void MenuView::clicked(MenuButton *button) {
    if (m_currentBtn != nullptr) {
        m_currentBtn->setSelected(false);
    }
    button->setSelected(true);
    m_currentBtn = button;
    if (m_changedHandler) {
        const ChangedHandler handler = m_changedHandler;
        handler(button->tag());
    }
}

void MenuView::switchIndex(qint64 index) {
    for (MenuButton *button : buttons()) {
        if (button->tag() == index) {
            clicked(button);
            return;
        }
    }
}

void MenuView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutButtons();
}

void MenuView::layoutButtons() {
    const QList<MenuButton *> list = buttons();
    const qsizetype n = list.size();
    int y = static_cast<int>((height() - 49 * n + 15) / 2);
    for (MenuButton *button : list) {
        button->setGeometry(10, y, width() - 20, 34);
        y += 49;
    }
}

} // namespace velmora
