#include "support/FileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace velmora::test {
namespace {

QFileDialog *visibleFileDialog() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

} // namespace

QFileDialog *waitForFileDialog(int timeoutMs) {
    QFileDialog *dialog = nullptr;
    (void)QTest::qWaitFor([&] { return (dialog = visibleFileDialog()) != nullptr; }, timeoutMs);
    return dialog;
}

void answerFileDialog(QFileDialog *dialog, const std::optional<QString> &path) {
    if (!path) {
        dialog->reject();
        return;
    }
    const QFileInfo item(*path);
    dialog->setDirectory(item.absolutePath());
    // Typed into the name field, as a user would: selectFile() leaves a field that has the focus alone.
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        name->setText(item.fileName());
    } else {
        dialog->selectFile(*path);
    }
    // accept() reads the field as the dialog's own button does.
    QMetaObject::invokeMethod(dialog, "accept");
}

FileChooser::FileChooser(Choice choose) : m_choose(std::move(choose)) {
    connect(&m_timer, &QTimer::timeout, this, &FileChooser::look);
    m_timer.start(20);
}

void FileChooser::look() {
    QFileDialog *dialog = visibleFileDialog();
    if (dialog == nullptr || m_answered.contains(dialog)) {
        return;
    }
    m_answered << dialog;
    const QString openedIn = dialog->directory().absolutePath();
    m_openedIn << openedIn;
    answerFileDialog(dialog, m_choose(openedIn));
}

} // namespace velmora::test
