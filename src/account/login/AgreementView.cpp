#include "account/login/AgreementView.h"

#include "account/login/AgreementTextView.h"
#include "foundation/defaults/KXUserDefaults.h"
#include "widgets/geometry/ViewFrame.h"

#include <QCheckBox>

#include <algorithm>

namespace velmora {

AgreementView::AgreementView(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_checkBtn(new QCheckBox(this)),
      m_textView(new AgreementTextView(this)) {
    m_checkBtn->setChecked(KXUserDefaults::shared().boolValue(kCheckedKey));
    // The box has no title of its own: the sentence beside it is what it agrees to.
    m_checkBtn->setAccessibleName(AgreementTextView::sentence());
    connect(m_checkBtn, &QCheckBox::clicked, this, &AgreementView::toggled);
}

bool AgreementView::isChecked() const {
    return m_checkBtn->isChecked();
}

void AgreementView::setChecked(bool checked) {
    m_checkBtn->setChecked(checked);
    KXUserDefaults::shared().setBool(checked, kCheckedKey);
}

void AgreementView::toggled() {
    setChecked(m_checkBtn->isChecked());
    if (m_onCheckChanged) {
        const auto handler = m_onCheckChanged;
        handler(m_checkBtn->isChecked());
    }
}

AgreementView *AgreementView::fitToContent(double maxWidth) {
    m_maxWidth = maxWidth;
    const QSize box = m_checkBtn->sizeHint();
    const QSizeF text = m_textView->textSize(maxWidth - box.width() - 5);
    ViewFrame(this).sizeIs(box.width() + text.width() + 5, std::max<double>(text.height(), box.height()));
    return this;
}

void AgreementView::layout() {
    const QSize box = m_checkBtn->sizeHint();
    ViewFrame(m_checkBtn).sizeIs(box.width(), box.height()).xIs(0).centerYEqualToSuper();
    const QSizeF text = m_textView->textSize(m_maxWidth - box.width() - 5);
    ViewFrame(m_textView)
        .sizeIs(text.width(), text.height())
        .leftSpaceTo(m_checkBtn, 5)
        .centerYEqualToSuper();
}

} // namespace velmora
