#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

namespace velmora {

class KXCTextField;
class PlainButton;

/// One row of the attached-files list: the file's address, in red when nothing is there any more, and a
/// button that asks to take the entry off the list.
class FilesEditContentView : public QWidget {
    Q_OBJECT
public:
    explicit FilesEditContentView(QWidget *parent = nullptr);

    /// Shows the address; whether the file is there is looked at now.
    void setUrl(const QUrl &url);
    [[nodiscard]] const QUrl &url() const { return m_url; }
    void setDeleteHandler(std::function<void(const QUrl &)> handler) { m_deleteHandler = std::move(handler); }

    /// The address as shown: scheme included, percent escapes undone.
    [[nodiscard]] static QString shownAddress(const QUrl &url);
    /// Whether a file or folder is at the address.
    [[nodiscard]] static bool isThere(const QUrl &url);

    [[nodiscard]] KXCTextField *pathLabel() const { return m_pathLabel; }
    [[nodiscard]] PlainButton *delBtn() const { return m_delBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QUrl m_url;
    std::function<void(const QUrl &)> m_deleteHandler;
    KXCTextField *m_pathLabel = nullptr;
    PlainButton *m_delBtn = nullptr;
};

} // namespace velmora
