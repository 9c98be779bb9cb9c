#include "reply/picker/ReplyContentView.h"

#include "foundation/localization/Localization.h"
#include "reply/insertion/ReplyInsertion.h"
#include "reply/picker/ImageButton.h"
#include "reply/picker/KXCTextField.h"
#include "reply/picker/ReplyIcons.h"
#include "reply/picker/ReplyListAccessible.h"
#include "reply/picker/ReplyPreview.h"
#include "reply/store/KXCacheTools.h"
#include "usage/AppCenter.h"
#include "widgets/access/AccessibleControl.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"
#include "widgets/geometry/ViewGeometry.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace velmora {

namespace {

const QString kSendEvent = QStringLiteral("快捷回复>点击了快速输入按钮");
const QString kCopyEvent = QStringLiteral("快捷回复>点击了仅复制按钮");

} // namespace

ReplyContentView::ReplyContentView(QWidget *parent) : QWidget(parent) {
    // An item of its list to a screen reader, whose press selects the row as a click does.
    installReplyListAccessible();
    m_replyBtn = imageButton(this, ReplyIcons::icon(QStringLiteral("arrow_blue")),
                             KXLocalizedString(QStringLiteral("Send reply")), [this] { send(); });
    m_copBtn = imageButton(this, ReplyIcons::icon(QStringLiteral("copy_icon")),
                           KXLocalizedString(QStringLiteral("Copy reply Only")), [this] { copyOnly(); });

    m_textLabel = new KXCTextField(this);
    m_textLabel->setEditable(false);
    m_textLabel->setIgnoresClick(true);
    m_textLabel->setFont(Font::system(ReplyPreview::kFontSize));

    m_sortLabel = new KXCTextField(this);
    m_sortLabel->setEditable(false);
    m_sortLabel->setAlignment(Qt::AlignHCenter);
    m_sortLabel->setTextColor(ReplyPreview::kAccent);
    m_sortLabel->setIgnoresClick(true);
    m_sortLabel->setFont(Font::medium(12));

    m_editBtn = imageButton(this, ReplyIcons::icon(QStringLiteral("edit_white")),
                            KXLocalizedString(QStringLiteral("Edit")), [this] { edit(); });
    m_delBtn = imageButton(this, ReplyIcons::icon(QStringLiteral("delete_circle_white")),
                           KXLocalizedString(QStringLiteral("Delete")), [this] { remove(); });
    setEditable(false);
}

ReplyContentView::~ReplyContentView() = default;

void ReplyContentView::setModel(const ReplyModel &model) {
    m_model = model;
    m_textLabel->setAttributedStringValue(ReplyPreview::previewOf(m_model));
    m_textLabel->setToolTip(ReplyPreview::toolTipOf(m_model));
    // Named by the title, else by the text; a titled card's text is its description.
    const QString preview = m_textLabel->stringValue();
    const QString title = m_model.title.value_or(QString());
    setAccessibleName(title.isEmpty() ? preview : title);
    setAccessibleDescription(title.isEmpty() ? QString() : preview.mid(title.size()).trimmed());
    layoutSubviews();
}

void ReplyContentView::setSort(const QString &sort) {
    if (sort == m_sort) {
        return;
    }
    m_sort = sort;
    m_sortLabel->setStringValue(sort);
    layoutSubviews();
}

void ReplyContentView::setEditable(bool editable) {
    m_editable = editable;
    applyVisibility();
    layoutSubviews();
}

void ReplyContentView::setSelect(bool select) {
    const bool changed = select != m_select;
    m_select = select;
    applyVisibility();
    if (changed) {
        notifyAccessibleSelection(this);
    }
}

void ReplyContentView::applyVisibility() {
    m_editBtn->setVisible(m_editable && m_select);
    m_delBtn->setVisible(m_editable && m_select);
    m_replyBtn->setVisible(!m_editable);
    m_copBtn->setVisible(!m_editable);
    m_sortLabel->setVisible(!m_editable);
}

void ReplyContentView::edit() {
    if (m_editHandler) {
        m_editHandler(m_model);
    }
}

void ReplyContentView::remove() {
    if (m_deleteHandler) {
        m_deleteHandler(m_model);
    }
}

ReplyModel ReplyContentView::wholeModel() const {
    return m_store != nullptr ? m_store->withPictures(m_model) : m_model;
}

void ReplyContentView::send() {
    sendToPreActiveAPP(wholeModel());
    AppCenter::trackEvent(kSendEvent);
    AppCenter::trackEventFromGroup(kSendEvent, AppCenter::kReplyGroup);
}

void ReplyContentView::copyOnly() {
    writeToSystemPasteboard(wholeModel());
    AppCenter::trackEvent(kCopyEvent);
}

QMenu *ReplyContentView::menu() {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(ReplyIcons::icon(QStringLiteral("edit_white")), KXLocalizedString(QStringLiteral("Edit")),
                    this, &ReplyContentView::edit);
    menu->addAction(ReplyIcons::icon(QStringLiteral("delete_circle_white")),
                    KXLocalizedString(QStringLiteral("Delete")), this, &ReplyContentView::remove);
    return menu;
}

void ReplyContentView::contextMenuEvent(QContextMenuEvent *event) {
    menu()->popup(event->globalPos());
    event->accept();
}

void ReplyContentView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void ReplyContentView::layoutSubviews() {
    ViewGeometry(m_delBtn).size_is(15, 15).centerY_equalToSuper().right_is(width());
    ViewGeometry(m_editBtn).size_is(15, 15).centerY_equalToSuper().right_is(m_delBtn->x() - 5);
    if (m_editable) {
        ViewGeometry(m_textLabel).frame_is(5, 0, m_editBtn->x() - 15, height());
        return;
    }
    ViewGeometry(m_replyBtn).size_is(20, 20).centerY_equalToSuper();
    ViewGeometry(m_copBtn).size_is(20, 20).centerY_equalToSuper().x_is(ViewGeometry(m_replyBtn).right() + 5);
    // A little room around the label's text, so the shortcuts of every row line up.
    const QSize fit = m_sortLabel->sizeHint();
    ViewGeometry(m_sortLabel)
        .size_is(m_sort.isEmpty() ? 0 : fit.width() + 14, fit.height())
        .centerY_equalToSuper()
        .x_is(ViewGeometry(m_copBtn).right());
    const double labelRight = ViewGeometry(m_sortLabel).right();
    ViewGeometry(m_textLabel).frame_is(labelRight + 5, 0, width() - labelRight - 10, height());
}

} // namespace velmora
