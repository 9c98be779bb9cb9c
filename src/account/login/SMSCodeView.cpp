#include "account/login/SMSCodeView.h"

#include "account/login/SMSCodeInputView.h"
#include "account/login/SMSCodeSendButton.h"
#include "widgets/geometry/ViewFrame.h"

#include <QPointer>

namespace velmora {

SMSCodeView::SMSCodeView(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_inputView(new SMSCodeInputView(this)),
      m_sendBtn(new SMSCodeSendButton(this)) {
    const QPointer<SMSCodeView> self(this);
    m_inputView->setInputHandler([self](const QString &code) {
        if (self && self->m_inputHandler) {
            const auto handler = self->m_inputHandler;
            handler(code);
        }
    });
    m_sendBtn->setSendHandler([self] {
        if (self && self->m_sendSmsHandler) {
            const auto handler = self->m_sendSmsHandler;
            handler();
        }
    });
}

void SMSCodeView::setSendSmsHandler(std::function<void()> handler) {
    m_sendSmsHandler = std::move(handler);
}

QString SMSCodeView::code() const {
    return m_inputView->code();
}

void SMSCodeView::startCountdown() {
    m_sendBtn->startCountdown();
    m_inputView->focusField();
}

void SMSCodeView::reset() {
    m_inputView->clear();
    m_sendBtn->resetCountdown();
}

void SMSCodeView::setClock(Clock &clock) {
    m_sendBtn->setClock(clock);
}

void SMSCodeView::layout() {
    ViewFrame(m_sendBtn).sizeIs(140, height()).yIs(0).rightEqualToSuper();
    ViewFrame(m_inputView).frameIs(0, 0, ViewFrame(m_sendBtn).frameX() - 10, height());
}

} // namespace velmora
