#include "support/ModalAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace velmora::test {

ModalAnswerer::ModalAnswerer(Choice choose) : m_choose(std::move(choose)) {
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::look);
    m_timer.start(20);
}

ModalAnswerer::ModalAnswerer(const QString &title)
    : ModalAnswerer([title](const Question &) { return title; }) {}

bool ModalAnswerer::waitForQuestions(qsizetype count, int timeoutMs) const {
    return QTest::qWaitFor([&] { return m_questions.size() >= count; }, timeoutMs);
}

void ModalAnswerer::look() {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() || qobject_cast<QFileDialog *>(dialog) != nullptr ||
        m_answered.contains(dialog)) {
        return;
    }
    m_answered << dialog;
    const auto byPosition = [dialog](const QWidget *a, const QWidget *b) {
        const QPoint pa = a->mapTo(dialog, QPoint());
        const QPoint pb = b->mapTo(dialog, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    };
    QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    std::sort(labels.begin(), labels.end(), byPosition);
    QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    std::sort(buttons.begin(), buttons.end(), [dialog](const QWidget *a, const QWidget *b) {
        return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
    });
    Question question;
    for (const QLabel *label : labels) {
        if (label->isVisible() && !label->text().isEmpty()) {
            question.texts << label->text();
        }
    }
    for (const QPushButton *button : buttons) {
        question.buttons << button->text();
    }
    const QString wanted = m_choose(question);
    m_questions << question;
    // Answer from the event loop, as a click would come.
    QPointer<QDialog> guard(dialog);
    QTimer::singleShot(0, this, [guard, buttons, wanted] {
        if (guard.isNull()) {
            return;
        }
        for (QPushButton *button : buttons) {
            if (button->text() == wanted) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        guard->reject();
    });
}

} // namespace velmora::test
