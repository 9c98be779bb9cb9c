#pragma once

#include "account/login/LoginBorderView.h"
#include "widgets/fields/KXTextField.h"

#include <functional>

namespace velmora {

class ImageView;

/// The code field of the SMS row: a shield icon and a field that keeps at most six digits.
class SMSCodeInputView : public LoginBorderView {
    Q_OBJECT
public:
    static constexpr qsizetype kMaximumDigits = 6;

    explicit SMSCodeInputView(QWidget *parent = nullptr);

    /// Called with the code after every edit, also when the filter changed nothing.
    void setInputHandler(std::function<void(const QString &)> handler) {
        m_inputHandler = std::move(handler);
    }

    [[nodiscard]] QString code() const;
    /// Empties the field; nothing is reported.
    void clear();
    /// Hands the keyboard focus to the field.
    bool focusField();

    /// The numerals of the text, in order, at most six.
    [[nodiscard]] static QString filtered(const QString &text);

    [[nodiscard]] ImageView *iconView() const { return m_iconView; }
    [[nodiscard]] KXTextField *inputView() const { return m_inputView; }

protected:
    void layout() override;

private:
    std::function<void(const QString &)> m_inputHandler;
    ImageView *m_iconView;
    KXTextField *m_inputView;
};

} // namespace velmora
