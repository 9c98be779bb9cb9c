#pragma once

#include <QStringList>

#include <functional>
#include <utility>

class QWidget;

namespace velmora {

/// Questions to the user. With a window the alert is a sheet: modal to that window only, and the call returns
/// at once; the completion comes when a button is chosen. Without a window it is modal to the application
/// and the completion runs before the call returns. The completion gets the index of the chosen button (0,
/// 1 or 2) and whether the check box was on; a fourth or later button, Esc or closing the alert calls
/// nothing.
namespace Alert {
using Completion = std::function<void(qint64 index)>;
using SuppressionCompletion = std::function<void(qint64 index, bool suppressed)>;

/// The engine of every variant below.
void run(QWidget *window, const QString &title, const QString &message, QWidget *accessory,
         const QString &suppressionTitle, const QStringList &buttons, SuppressionCompletion completion);

/// The account side's names. `message` is the alert's headline, `informative` the text under it.
inline void show(QWidget *window, const QString &message, const QString &informative, QWidget *accessory,
                 const QStringList &buttons, Completion completion) {
    run(window, message, informative, accessory, {}, buttons,
        [completion = std::move(completion)](qint64 index, bool) {
            if (completion) {
                completion(index);
            }
        });
}
inline void showWithSuppression(QWidget *window, const QString &message, const QString &informative,
                                QWidget *accessory, const QString &suppressionTitle,
                                const QStringList &buttons, SuppressionCompletion completion) {
    run(window, message, informative, accessory, suppressionTitle, buttons, std::move(completion));
}
/// Modal; the index, or -1 when no button of the first three ended it.
[[nodiscard]] std::pair<qint64, bool> showModalWithSuppression(const QString &message,
                                                               const QString &informative, QWidget *accessory,
                                                               const QString &suppressionTitle,
                                                               const QStringList &buttons);
[[nodiscard]] inline qint64 showModal(const QString &message, const QString &informative, QWidget *accessory,
                                      const QStringList &buttons) {
    return showModalWithSuppression(message, informative, accessory, {}, buttons).first;
}
} // namespace Alert

// The kit's names: `title` is the headline, `message` the text under it.
inline void showForModalWindow(QWidget *window, const QString &title, const QString &message,
                               const QStringList &buttons, Alert::Completion completion) {
    Alert::show(window, title, message, nullptr, buttons, std::move(completion));
}
inline void showForModalWindow(QWidget *window, const QString &title, const QStringList &buttons,
                               Alert::Completion completion) {
    Alert::show(window, title, {}, nullptr, buttons, std::move(completion));
}
inline void showWithTitle(const QString &title, const QString &message, const QStringList &buttons,
                          Alert::Completion completion) {
    Alert::show(nullptr, title, message, nullptr, buttons, std::move(completion));
}
inline void showWithTitle(const QString &title, const QStringList &buttons, Alert::Completion completion) {
    Alert::show(nullptr, title, {}, nullptr, buttons, std::move(completion));
}

} // namespace velmora
