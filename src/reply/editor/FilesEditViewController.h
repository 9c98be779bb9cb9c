#pragma once

#include "reply/picker/BaseViewController.h"

#include <QList>
#include <QUrl>

#include <functional>

class QListWidget;

namespace velmora {

/// The attached files of the reply being edited, one row each, with missing files in red; a row's button
/// takes its entry off the list and tells the owner the new list. Nothing is stored until the editor saves.
class FilesEditViewController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr QSize kSize = QSize(420, 210);
    static constexpr int kRowHeight = 30;

    explicit FilesEditViewController(QWidget *parent = nullptr);

    /// The list shown; the table is rebuilt.
    void setFilesArr(const QList<QUrl> &files);
    [[nodiscard]] const QList<QUrl> &filesArr() const { return m_filesArr; }
    void setFileChangedHandler(std::function<void(const QList<QUrl> &)> handler) {
        m_fileChangedHandler = std::move(handler);
    }

    /// Takes entry `row` off the list (the row, not the address: the same file may be listed twice).
    void deleteRow(qsizetype row);

    [[nodiscard]] QListWidget *tableView() const { return m_tableView; }

private:
    void reloadData();

    QList<QUrl> m_filesArr;
    std::function<void(const QList<QUrl> &)> m_fileChangedHandler;
    QListWidget *m_tableView = nullptr;
};

} // namespace velmora
