#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;

namespace velmora::test {

/// Stands in for the user at every modal question (a dialog other than a file dialog) while it lives: reads
/// what it says and presses the button that `choose` names by its title, as a click. A question whose
/// button is not found is closed with Esc.
class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    struct Question {
        /// The texts of its labels, top to bottom.
        QStringList texts;
        /// The titles of its buttons, left to right.
        QStringList buttons;
    };
    using Choice = std::function<QString(const Question &)>;

    explicit ModalAnswerer(Choice choose);
    /// Presses the button with that title on every question.
    explicit ModalAnswerer(const QString &title);

    [[nodiscard]] const QList<Question> &questions() const { return m_questions; }
    /// Waits, running the event loop, until `count` questions have been answered.
    bool waitForQuestions(qsizetype count, int timeoutMs = 10000) const;

private:
    void look();

    Choice m_choose;
    QTimer m_timer;
    QList<Question> m_questions;
    QList<QPointer<QDialog>> m_answered;
};

} // namespace velmora::test
