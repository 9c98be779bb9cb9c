#include "account/login/PhoneInputView.h"

#include "account/AccountImages.h"
#include "account/login/LoginFields.h"
#include "account/login/PhoneRegionChooseView.h"
#include "foundation/localization/Localization.h"
#include "foundation/validation/StringValidation.h"
#include "widgets/appearance/Colors.h"
#include "widgets/controls/Buttons.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

#include <QPointer>

namespace velmora {

PhoneInputView::PhoneInputView(QWidget *parent)
    : LoginBorderView(parent),
      m_iconView(AccountImages::view(QStringLiteral("phone_icon"), ImageScaling::ProportionallyDown)),
      m_regionView(new PhoneRegionChooseView), m_lineView(new QWidget), m_inputView(nullptr),
      m_clearBtn(Button::imageButton(AccountImages::icon(QStringLiteral("clear_icon")), {})) {
    setupUI();
}

void PhoneInputView::setupUI() {
    const QPointer<PhoneInputView> self(this);
    m_inputView = LoginFields::makeNumberField(this, kMaximumDigits, [self](const QString &phone) {
        if (self) {
            self->setPhone(phone);
        }
    });
    addSubviews(this, {m_iconView, m_regionView, m_lineView, m_inputView, m_clearBtn});
    m_regionView->setChooseHandler([self](const PhoneRegion &region) {
        if (self) {
            self->setRegion(region);
        }
    });
    // Set again at every change of scheme: a grey that is the same in light and dark.
    setThemeChangedHandler(
        m_lineView, [](QWidget *line, bool) { setLayerBackgroundColor(line, ColorPalette::lightGray()); });
    m_inputView->setPlaceholderText(KXLocalizedString(QStringLiteral("Please enter phone number")));
    m_inputView->setAccessibleName(KXLocalizedString(QStringLiteral("Phone number")));
    m_clearBtn->setCursor(Qt::PointingHandCursor);
    m_clearBtn->setAccessibleName(KXLocalizedString(QStringLiteral("Clear")));
    setClickedHandler(m_clearBtn, [self](QWidget *) {
        if (!self) {
            return;
        }
        self->m_inputView->clear();
        if (self->m_clearHandler) {
            const auto handler = self->m_clearHandler;
            handler();
        }
    });
}

QString PhoneInputView::filtered(const QString &text) {
    return LoginFields::numerals(text, kMaximumDigits);
}

bool PhoneInputView::isValid(const QString &phone, const PhoneRegion &region) {
    return region.region == QLatin1String("CN") ? ext::isChineseMobileNumber(phone)
                                                : ext::isInternationalMobileNumber(phone);
}

QString PhoneInputView::phone() const {
    return m_inputView->text();
}

void PhoneInputView::setPhone(const QString &phone) {
    if (m_inputView->text() != phone) {
        m_inputView->setText(phone);
    }
    if (m_inputHandler) {
        const auto handler = m_inputHandler;
        handler(phone, isValid(phone, m_region));
    }
}

void PhoneInputView::setRegion(const PhoneRegion &region) {
    m_region = region;
    setPhone(phone());
}

void PhoneInputView::clear() {
    m_inputView->clear();
}

void PhoneInputView::layout() {
    ViewFrame(m_iconView).sizeIs(12, 16).xIs(10).centerYEqualToSuper();
    ViewFrame(m_regionView).sizeIs(50, 20).leftSpaceTo(m_iconView, 5).centerYEqualToSuper();
    ViewFrame(m_lineView).sizeIs(1, 15).leftSpaceTo(m_regionView, 5).centerYEqualToSuper();
    ViewFrame(m_clearBtn).sizeIs(16, 16).centerYEqualToSuper().rightSpaceToSuper(10);
    const double width = ViewFrame(m_clearBtn).frameX() - ViewFrame(m_lineView).frameMaxX() - 30;
    ViewFrame(m_inputView).sizeIs(width, height()).leftSpaceTo(m_lineView, 10).centerYEqualToSuper();
}

} // namespace velmora
