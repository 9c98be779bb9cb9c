#include "reply/editor/FilesEditViewController.h"

#include "foundation/localization/Localization.h"
#include "reply/editor/FilesEditContentView.h"
#include "widgets/access/AccessibleRows.h"

#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace velmora {

FilesEditViewController::FilesEditViewController(QWidget *parent) : BaseViewController(parent) {
    setMinimumSize(kSize);
    resize(kSize);
    m_tableView = new QListWidget(this);
    setAccessibleRowList(m_tableView);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setFrameShape(QFrame::NoFrame);
    // Long paths are cut off at the end of their row (the whole path is the row's tool tip).
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setResizeMode(QListView::Adjust);
    m_tableView->setAccessibleName(KXLocalizedString(QStringLiteral("Attached files")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tableView);
}

void FilesEditViewController::setFilesArr(const QList<QUrl> &files) {
    m_filesArr = files;
    reloadData();
}

void FilesEditViewController::deleteRow(qsizetype row) {
    if (row < 0 || row >= m_filesArr.size()) {
        return;
    }
    QList<QUrl> files = m_filesArr;
    files.removeAt(row);
    m_filesArr = files;
    reloadData();
    if (m_fileChangedHandler) {
        m_fileChangedHandler(m_filesArr);
    }
}

void FilesEditViewController::reloadData() {
    // The view lets go of row widgets later, so a row's own button may rebuild the table.
    m_tableView->clear();
    const QPointer<FilesEditViewController> self(this);
    for (qsizetype row = 0; row < m_filesArr.size(); ++row) {
        auto *item = new QListWidgetItem(m_tableView);
        item->setSizeHint(QSize(m_tableView->viewport()->width(), kRowHeight));
        auto *view = new FilesEditContentView;
        view->setUrl(m_filesArr.at(row));
        view->setDeleteHandler([self, row](const QUrl &) {
            if (self) {
                self->deleteRow(row);
            }
        });
        m_tableView->setItemWidget(item, view);
    }
}

} // namespace velmora
