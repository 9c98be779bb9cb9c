#include "account/centre/AppsIntroduceView.h"

#include "widgets/appearance/Colors.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>

namespace velmora {

AppsIntroduceView::AppsIntroduceView(QWidget *parent)
    : UserBoxView(parent),
      // These two texts are the page's own and are not looked up in the tables.
      m_titleLabel(TextField::label(QStringLiteral("应用收藏"), false, Font::regular(20),
                                    SystemColors::color(SystemColor::Label),
                                    Qt::AlignLeft | Qt::AlignVCenter)),
      m_subTitleLabel(TextField::label(QStringLiteral("在这里查看你已点亮、已拥有和未点亮的所有应用"), false,
                                       Font::regular(12), SystemColors::color(SystemColor::SecondaryLabel),
                                       Qt::AlignLeft | Qt::AlignVCenter)) {
    addSubviews(this, {m_titleLabel, m_subTitleLabel});
}

void AppsIntroduceView::layout() {
    TextField::fitSize(m_titleLabel);
    TextField::fitSize(m_subTitleLabel);
    ViewFrame(m_titleLabel).xIs(10).bottomIs(height() / 2.0);
    ViewFrame(m_subTitleLabel).xEqualTo(m_titleLabel).topSpaceTo(m_titleLabel, 5);
}

} // namespace velmora
