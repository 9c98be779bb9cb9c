#pragma once

#include "account/login/LoginBorderView.h"
#include "account/login/PhoneRegion.h"
#include "widgets/fields/KXTextField.h"

#include <functional>

namespace velmora {

class ImageView;
class PhoneRegionChooseView;
class PlainButton;

/// The phone row of the account forms: an icon, the region selector, a separator, a digits-only field and a
/// clear button. Every change of the text or of the region is reported with whether the text is a valid
/// number for the region.
class PhoneInputView : public LoginBorderView {
    Q_OBJECT
public:
    /// At most this many digits are kept.
    static constexpr qsizetype kMaximumDigits = 15;

    explicit PhoneInputView(QWidget *parent = nullptr);

    /// Called with the text and its validity after every change of the text (typed, pasted or set) and of the
    /// region.
    void setInputHandler(std::function<void(const QString &phone, bool valid)> handler) {
        m_inputHandler = std::move(handler);
    }
    /// Called after the clear button emptied the field.
    void setClearHandler(std::function<void()> handler) { m_clearHandler = std::move(handler); }

    [[nodiscard]] QString phone() const;
    /// Sets the text, then reports it with its validity.
    void setPhone(const QString &phone);

    [[nodiscard]] const PhoneRegion &region() const { return m_region; }
    /// Takes the region, then reports the unchanged text with its validity for the new region.
    void setRegion(const PhoneRegion &region);

    /// Empties the field; nothing is reported.
    void clear();

    /// Whether the text is a phone number of the region: a mainland mobile number for China, else the
    /// general rule.
    [[nodiscard]] static bool isValid(const QString &phone, const PhoneRegion &region);
    /// The numerals of the text, in order, at most kMaximumDigits of them.
    [[nodiscard]] static QString filtered(const QString &text);

    [[nodiscard]] ImageView *iconView() const { return m_iconView; }
    [[nodiscard]] PhoneRegionChooseView *regionView() const { return m_regionView; }
    [[nodiscard]] QWidget *lineView() const { return m_lineView; }
    [[nodiscard]] KXTextField *inputView() const { return m_inputView; }
    [[nodiscard]] PlainButton *clearBtn() const { return m_clearBtn; }

protected:
    void layout() override;

private:
    void setupUI();

    std::function<void(const QString &, bool)> m_inputHandler;
    std::function<void()> m_clearHandler;
    PhoneRegion m_region;
    ImageView *m_iconView;
    PhoneRegionChooseView *m_regionView;
    QWidget *m_lineView;
    KXTextField *m_inputView;
    PlainButton *m_clearBtn;
};

} // namespace velmora
