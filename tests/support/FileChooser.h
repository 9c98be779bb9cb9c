#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class QFileDialog;

namespace velmora::test {

/// The file dialog that is up, once one is; null when none comes in time.
[[nodiscard]] QFileDialog *waitForFileDialog(int timeoutMs = 10000);

/// Chooses the file or folder in the dialog and confirms, as a user would; none cancels.
void answerFileDialog(QFileDialog *dialog, const std::optional<QString> &path);

/// Stands in for the user at every file dialog that comes up while it lives, also one that blocks the caller:
/// `choose` gets the folder the dialog opened in and names what to choose (none cancels).
class FileChooser : public QObject {
    Q_OBJECT
public:
    using Choice = std::function<std::optional<QString>(const QString &openedIn)>;
    explicit FileChooser(Choice choose);

    /// The folders the dialogs opened in, one a dialog.
    [[nodiscard]] const QStringList &openedIn() const { return m_openedIn; }

private:
    void look();

    Choice m_choose;
    QTimer m_timer;
    QStringList m_openedIn;
    QList<QPointer<QFileDialog>> m_answered;
};

} // namespace velmora::test
