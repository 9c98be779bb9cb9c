#include "widgets/panels/FilePanels.h"

#include "platform/core/Folders.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace velmora {

namespace {

/// What both panels share: texts, the folder to start in, a message line and an accessory widget.
struct Common {
    std::optional<QString> title;
    std::optional<QString> message;
    std::optional<QString> prompt;
    std::optional<QUrl> directory;
    QWidget *accessory = nullptr;
    std::optional<QString> identifier;
};

QFileDialog *makeDialog(QWidget *window, const Common &common) {
    auto *dialog = new QFileDialog(window);
    // A message or an accessory needs the dialog's own widgets; the desktop's dialog has no room for them.
    if (common.message || common.accessory != nullptr) {
        dialog->setOption(QFileDialog::DontUseNativeDialog);
    }
    if (common.title) {
        dialog->setWindowTitle(*common.title);
    }
    if (common.prompt) {
        dialog->setLabelText(QFileDialog::Accept, *common.prompt);
    }
    dialog->setDirectory(common.directory && common.directory->isLocalFile() ? common.directory->toLocalFile()
                                                                             : Folders::desktopOrHome());
    dialog->setObjectName(common.identifier.value_or(QString()));
    if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout())) {
        if (common.message) {
            auto *line = new QLabel;
            line->setTextFormat(Qt::PlainText);
            line->setText(*common.message);
            line->setWordWrap(true);
            grid->addWidget(line, grid->rowCount(), 0, 1, grid->columnCount());
        }
        if (common.accessory != nullptr) {
            grid->addWidget(common.accessory, grid->rowCount(), 0, 1, grid->columnCount());
        }
    } else if (common.accessory != nullptr) {
        common.accessory->setParent(dialog);
        common.accessory->hide();
    }
    return dialog;
}

QFileDialog *makeOpen(QWidget *window, const OpenPanelSettings &s) {
    QFileDialog *dialog =
        makeDialog(window, {s.title, s.message, s.prompt, s.directory, s.accessoryView, s.identifier});
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (s.canChooseDirectories && !s.canChooseFiles) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog->setFileMode(s.allowsMultipleSelection ? QFileDialog::ExistingFiles
                                                      : QFileDialog::ExistingFile);
    }
    dialog->setOption(QFileDialog::ReadOnly, !s.canCreateDirectories);
    if (s.allowedFileTypes && !s.allowedFileTypes->isEmpty()) {
        QStringList patterns;
        for (const QString &type : *s.allowedFileTypes) {
            patterns << QStringLiteral("*.") + type;
        }
        dialog->setNameFilter(patterns.join(QLatin1Char(' ')));
    }
    return dialog;
}

QFileDialog *makeSave(QWidget *window, const SavePanelSettings &s) {
    QFileDialog *dialog =
        makeDialog(window, {s.title, s.message, s.prompt, s.directory, s.accessoryView, s.identifier});
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (s.nameFieldLabel) {
        dialog->setLabelText(QFileDialog::FileName, *s.nameFieldLabel);
    }
    dialog->selectFile(s.nameFieldStringValue);
    dialog->setOption(QFileDialog::ReadOnly, !s.canCreateDirectories);
    if (s.showsHiddenFiles) {
        dialog->setFilter(dialog->filter() | QDir::Hidden);
    }
    return dialog;
}

std::optional<QList<QUrl>> chosen(const QFileDialog *dialog, PanelResponse response, bool emptyIsNone) {
    const QList<QUrl> urls = dialog->selectedUrls();
    if (response != kPanelOK || (emptyIsNone && urls.isEmpty())) {
        return std::nullopt;
    }
    return urls;
}

std::optional<QUrl> named(const QFileDialog *dialog) {
    const QList<QUrl> urls = dialog->selectedUrls();
    if (urls.isEmpty() || urls.first().isEmpty()) {
        return std::nullopt;
    }
    return urls.first();
}

/// Shows the dialog modal to its window, or alone. When it ends, `answer` reads it there and then, the dialog
/// goes, and the completion runs from the event loop: it may close the window the dialog sat on.
template <class Answer>
void begin(QFileDialog *dialog, QWidget *window,
           std::function<Answer(const QFileDialog *, PanelResponse)> answer,
           std::function<void(PanelResponse, Answer)> completion) {
    dialog->setWindowModality(window ? Qt::WindowModal : Qt::NonModal);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, answer = std::move(answer), completion = std::move(completion)](int response) {
                         Answer result = answer(dialog, response);
                         dialog->deleteLater();
                         if (completion) {
                             QMetaObject::invokeMethod(
                                 qApp, [completion, response, result] { completion(response, result); },
                                 Qt::QueuedConnection);
                         }
                     });
    dialog->open();
}

} // namespace

QFileDialog *OpenPanel::present(QWidget *window, const OpenPanelSettings &settings, Completion completion) {
    QFileDialog *dialog = makeOpen(window, settings);
    begin<std::optional<QList<QUrl>>>(
        dialog, window,
        [](const QFileDialog *d, PanelResponse response) { return chosen(d, response, true); },
        std::move(completion));
    return dialog;
}

std::pair<PanelResponse, std::optional<QList<QUrl>>>
OpenPanel::presentModal(const OpenPanelSettings &settings) {
    std::unique_ptr<QFileDialog> dialog(makeOpen(nullptr, settings));
    const PanelResponse response = dialog->exec();
    return {response, chosen(dialog.get(), response, false)};
}

QFileDialog *SavePanel::present(QWidget *window, const SavePanelSettings &settings, Completion completion) {
    QFileDialog *dialog = makeSave(window, settings);
    begin<std::optional<QUrl>>(
        dialog, window, [](const QFileDialog *d, PanelResponse) { return named(d); }, std::move(completion));
    return dialog;
}

std::pair<PanelResponse, std::optional<QUrl>> SavePanel::presentModal(const SavePanelSettings &settings) {
    std::unique_ptr<QFileDialog> dialog(makeSave(nullptr, settings));
    const PanelResponse response = dialog->exec();
    return {response, named(dialog.get())};
}

} // namespace velmora
