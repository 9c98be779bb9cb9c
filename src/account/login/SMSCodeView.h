#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXCFlipView.h"

#include <functional>

namespace velmora {

class Clock;
class SMSCodeInputView;
class SMSCodeSendButton;

/// The row for the code sent by SMS: the code field and the send button with its countdown. The row asks no
/// server itself: the button calls the owner's send handler, and the owner starts the countdown once its
/// request for a code has succeeded.
class SMSCodeView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit SMSCodeView(QWidget *parent = nullptr);

    void setSendSmsHandler(std::function<void()> handler);
    /// Called with the code after every edit.
    void setInputHandler(std::function<void(const QString &)> handler) {
        m_inputHandler = std::move(handler);
    }

    [[nodiscard]] QString code() const;
    /// Starts the button's countdown and moves the keyboard focus to the code field.
    void startCountdown();
    /// Empties the code field (nothing is reported) and stops the countdown.
    void reset();

    /// The clock of the countdown.
    void setClock(Clock &clock);

    [[nodiscard]] SMSCodeInputView *inputView() const { return m_inputView; }
    [[nodiscard]] SMSCodeSendButton *sendBtn() const { return m_sendBtn; }

protected:
    void layout() override;

private:
    std::function<void()> m_sendSmsHandler;
    std::function<void(const QString &)> m_inputHandler;
    SMSCodeInputView *m_inputView;
    SMSCodeSendButton *m_sendBtn;
};

} // namespace velmora
