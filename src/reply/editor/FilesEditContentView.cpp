#include "reply/editor/FilesEditContentView.h"

#include "foundation/localization/Localization.h"
#include "reply/editor/ReplyButtons.h"
#include "reply/picker/KXCTextField.h"
#include "widgets/access/AccessibleRows.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/geometry/ViewGeometry.h"

#include <QFileInfo>

namespace velmora {

FilesEditContentView::FilesEditContentView(QWidget *parent) : QWidget(parent) {
    setAccessibleRow(this);
    m_pathLabel = new KXCTextField(this);
    m_pathLabel->setEditable(false);
    m_pathLabel->setFont(Font::system(12));
    m_delBtn = ReplyButtons::imageButton(this, QStringLiteral("delete"),
                                         KXLocalizedString(QStringLiteral("Delete")), [this] {
                                             if (m_deleteHandler) {
                                                 m_deleteHandler(m_url);
                                             }
                                         });
}

QString FilesEditContentView::shownAddress(const QUrl &url) {
    return QUrl::fromPercentEncoding(url.toEncoded());
}

bool FilesEditContentView::isThere(const QUrl &url) {
    return url.isLocalFile() && QFileInfo::exists(url.toLocalFile());
}

void FilesEditContentView::setUrl(const QUrl &url) {
    m_url = url;
    const QString address = shownAddress(url);
    m_pathLabel->setStringValue(address);
    setToolTip(address);
    // A screen reader says the file's name; the whole address is the description (the tool tip).
    const QString name = url.fileName();
    setAccessibleName(name.isEmpty() ? address : name);
    m_pathLabel->setTextColor(SystemColors::color(isThere(url) ? SystemColor::Label : SystemColor::Red));
}

void FilesEditContentView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    ViewGeometry(m_delBtn).size_is(20, 20).centerY_is(height() / 2.0).right_is(width() - 5);
    ViewGeometry(m_pathLabel).frame_is(5, (height() - 20) / 2.0, m_delBtn->x() - 15, 20);
}

} // namespace velmora
