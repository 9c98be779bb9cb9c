#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPushButton;

namespace velmora {

/// A warning with a title, an optional message and accessory widget, an optional check box, and one button
/// per title, laid out in list order from left to right; the first is the default. It finishes with the index
/// of the chosen button, or -1 when closed another way (Esc, the window's close button).
class AlertDialog : public QDialog {
    Q_OBJECT
public:
    struct Content {
        QString title;
        QString message;
        /// Owned by the dialog from then on.
        QWidget *accessory = nullptr;
        /// A check box under the message when set (say, "Do not ask again").
        QString suppressionTitle;
        QStringList buttons;
    };

    explicit AlertDialog(const Content &content, QWidget *parent = nullptr);

    [[nodiscard]] QList<QPushButton *> buttons() const { return m_buttons; }
    [[nodiscard]] QCheckBox *suppressionButton() const { return m_suppression; }
    [[nodiscard]] bool isSuppressed() const;

    /// Esc and the close button end it without an answer: -1, never the first button's 0.
    void reject() override { done(-1); }

private:
    QList<QPushButton *> m_buttons;
    QCheckBox *m_suppression = nullptr;
};

} // namespace velmora
