#pragma once

#include "account/login/LoginBorderView.h"

#include <QPointer>

#include <functional>

class QLabel;

namespace velmora {

class Clock;
class WeakTimer;

/// The "Send verification code" button of the SMS row. Once the owner's request for a code has succeeded it
/// counts 60 seconds down, showing the seconds left; it sends again only while the count stands at 60 (before
/// a countdown, during its first second, and after it ran out, when it offers "Resend").
class SMSCodeSendButton : public LoginBorderView {
    Q_OBJECT
public:
    static constexpr int kSeconds = 60;

    explicit SMSCodeSendButton(QWidget *parent = nullptr);

    /// Called by a click that sends.
    void setSendHandler(std::function<void()> handler) { m_sendHandler = std::move(handler); }

    /// Starts counting down from the seconds now shown. A countdown already running is stopped first, so one
    /// timer runs at most.
    void startCountdown();
    /// Back to "Send verification code", the count at 60, no timer.
    void resetCountdown();

    [[nodiscard]] int second() const { return m_second; }
    [[nodiscard]] bool isCounting() const { return !m_timer.isNull(); }
    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }

    /// The clock of the countdown; tests hand in a manual one.
    void setClock(Clock &clock) { m_clock = &clock; }

protected:
    void layout() override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    /// What a click does: asks for a code unless a countdown runs.
    void send();
    void tick();
    void stopTimer();
    void setTitle(const QString &title, bool secondary);
    void updateLayer();

    std::function<void()> m_sendHandler;
    int m_second = kSeconds;
    QPointer<WeakTimer> m_timer;
    Clock *m_clock;
    QLabel *m_titleLabel;
    bool m_secondaryTitle = false;
};

} // namespace velmora
