#pragma once

#include <QLineEdit>

#include <functional>

namespace velmora {

/// A borderless text input that says when it takes the keyboard and when it lets go of it.
class KXTextInputField : public QLineEdit {
    Q_OBJECT
public:
    explicit KXTextInputField(QWidget *parent = nullptr);

    void setBeginEditHandler(std::function<void()> handler) { m_beginEditHandler = std::move(handler); }
    void setEndEditHandler(std::function<void()> handler) { m_endEditHandler = std::move(handler); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::function<void()> m_beginEditHandler;
    std::function<void()> m_endEditHandler;
};

} // namespace velmora
