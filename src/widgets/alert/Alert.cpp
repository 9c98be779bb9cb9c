#include "widgets/alert/Alert.h"

#include "widgets/alert/AlertDialog.h"

#include <QApplication>
#include <QPointer>

namespace velmora {

namespace {
constexpr int kAnswered = 3; // only the first three buttons answer
}

void Alert::run(QWidget *window, const QString &title, const QString &message, QWidget *accessory,
                const QString &suppressionTitle, const QStringList &buttons,
                SuppressionCompletion completion) {
    auto *dialog = new AlertDialog({title, message, accessory, suppressionTitle, buttons}, window);
    if (window == nullptr) {
        const int result = dialog->exec();
        const bool suppressed = dialog->isSuppressed();
        delete dialog;
        if (result >= 0 && result < kAnswered && completion) {
            completion(result, suppressed);
        }
        return;
    }
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, completion = std::move(completion)](int result) {
                         const bool suppressed = dialog->isSuppressed();
                         dialog->deleteLater();
                         if (result < 0 || result >= kAnswered || !completion) {
                             return;
                         }
                         // After the dialog has finished its own work: the completion may close the window it
                         // sat on.
                         QMetaObject::invokeMethod(
                             qApp, [completion, result, suppressed] { completion(result, suppressed); },
                             Qt::QueuedConnection);
                     });
    dialog->open();
}

std::pair<qint64, bool> Alert::showModalWithSuppression(const QString &message, const QString &informative,
                                                        QWidget *accessory, const QString &suppressionTitle,
                                                        const QStringList &buttons) {
    std::pair<qint64, bool> answer{-1, false};
    run(nullptr, message, informative, accessory, suppressionTitle, buttons,
        [&answer](qint64 index, bool suppressed) {
            answer = {index, suppressed};
        });
    return answer;
}

} // namespace velmora
