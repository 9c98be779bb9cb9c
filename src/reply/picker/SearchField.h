#pragma once

#include "widgets/controls/KXCFlipView.h"

#include <functional>

namespace velmora {

class KXTextInputField;

/// The search box of the quick-reply head bar: a capsule with a magnifier and a borderless input, faintly
/// darker than the window in light mode and lighter in dark mode. It reports the start of editing (the input
/// takes the keyboard), every change the user makes, and the end of editing (the input lets go).
class SearchField : public KXCFlipView {
    Q_OBJECT
public:
    using Handler = std::function<void(SearchField *field, const QString &text)>;

    explicit SearchField(QWidget *parent = nullptr);

    [[nodiscard]] QString stringValue() const;
    void setStringValue(const QString &text);
    [[nodiscard]] QString placeholderString() const;
    void setPlaceholderString(const QString &text);

    void setBeginEditHandler(Handler handler) { m_beginEditHandler = std::move(handler); }
    void setTextChangedHandler(Handler handler) { m_textChangedHandler = std::move(handler); }
    void setEndEditHandler(Handler handler) { m_endEditHandler = std::move(handler); }

    /// Puts the keyboard into the input.
    void becomeFirstResponder();
    [[nodiscard]] bool isDark() const;
    [[nodiscard]] KXTextInputField *inputField() const { return m_inputField; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Handler m_beginEditHandler;
    Handler m_textChangedHandler;
    Handler m_endEditHandler;
    KXTextInputField *m_inputField = nullptr;
};

} // namespace velmora
