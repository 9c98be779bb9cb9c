#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXCFlipView.h"

#include <functional>

class QCheckBox;

namespace velmora {

class AgreementTextView;

/// The consent line under the login form: a check box and the sentence with the policy links. Consent is
/// kept in the user defaults ("IsAgreementChecked"), so once given it stays given for every later login.
class AgreementView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    static inline const QString kCheckedKey = QStringLiteral("IsAgreementChecked");

    explicit AgreementView(QWidget *parent = nullptr);

    [[nodiscard]] bool isChecked() const;
    /// Sets the box and stores the value.
    void setChecked(bool checked);

    /// Called after the user toggled the box, with the new state.
    void setOnCheckChanged(std::function<void(bool)> handler) { m_onCheckChanged = std::move(handler); }

    /// Sizes the view to the box and the text beside it, keeping its origin; returns the view. A text that
    /// would make the view wider than `maxWidth` breaks into lines.
    AgreementView *fitToContent(double maxWidth = 1e6);

    [[nodiscard]] QCheckBox *checkBtn() const { return m_checkBtn; }
    [[nodiscard]] AgreementTextView *textView() const { return m_textView; }

protected:
    void layout() override;

private:
    void toggled();

    std::function<void(bool)> m_onCheckChanged;
    QCheckBox *m_checkBtn;
    AgreementTextView *m_textView;
    double m_maxWidth = 1e6;
};

} // namespace velmora
