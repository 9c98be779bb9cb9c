#include "reply/editor/ReplyGroupContentView.h"

#include "foundation/localization/Localization.h"
#include "reply/editor/ReplyButtons.h"
#include "reply/picker/KXCTextField.h"
#include "reply/picker/ReplyIcons.h"
#include "widgets/access/AccessibleRows.h"
#include "widgets/alert/Alert.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/geometry/ViewGeometry.h"

#include <QPointer>

namespace velmora {

ReplyGroupContentView::ReplyGroupContentView(QWidget *parent) : QWidget(parent) {
    setAccessibleRow(this);
    m_titleLabel = new KXCTextField(this);
    m_titleLabel->setEditable(false);
    m_titleLabel->setIgnoresClick(true);
    m_titleLabel->setFont(Font::system(13));
    m_delBtn = ReplyButtons::imageButton(this, QStringLiteral("delete_circle_white"),
                                         KXLocalizedString(QStringLiteral("Delete category")),
                                         [this] { confirmDelete(); });
    // It shows on the selected row only, over the selection colour.
    m_delBtn->setImage(
        ReplyIcons::icon(QStringLiteral("delete_circle_white"), ThemeColor(QColor(Qt::white))));
    m_delBtn->hide();
}

void ReplyGroupContentView::setGroup(const ReplyGroupModel &group) {
    m_group = group;
    m_titleLabel->setStringValue(group.name);
    m_titleLabel->setAccessibleName(group.name);
    setAccessibleName(group.name);
}

void ReplyGroupContentView::setShowDeleteBtn(bool show) {
    m_showDeleteBtn = show;
    m_delBtn->setVisible(show);
}

void ReplyGroupContentView::confirmDelete() {
    const QPointer<ReplyGroupContentView> self(this);
    showForModalWindow(
        window(), KXLocalizedString(QStringLiteral("Kind tips")),
        KXLocalizedString(QStringLiteral("Delete ground Tips")),
        {KXLocalizedString(QStringLiteral("Sure")), KXLocalizedString(QStringLiteral("Cancel"))},
        [self](qint64 index) {
            if (self && index == 0 && self->m_deleteGroupHandler) {
                self->m_deleteGroupHandler(self->m_group);
            }
        });
}

void ReplyGroupContentView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    ViewGeometry(m_titleLabel).frame_is(10, 0, width() - 20, height());
    ViewGeometry(m_delBtn).size_is(14, 14).centerY_is(height() / 2.0).right_is(width() - 8);
}

} // namespace velmora
