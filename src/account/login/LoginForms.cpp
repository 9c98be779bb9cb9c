#include "account/login/LoginForms.h"

#include "account/login/FormRequest.h"
#include "account/login/PhoneInputView.h"
#include "account/login/SMSCodeView.h"
#include "account/service/AccountRequests.h"
#include "account/service/HTTP.h"
#include "foundation/localization/Localization.h"
#include "foundation/validation/StringValidation.h"
#include "widgets/appearance/Colors.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/hud/Hud.h"
#include "widgets/view/ViewLayer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>

namespace velmora::LoginForms {

namespace {

/// Keeps the widget's text in a named colour of its scheme.
void followTextColor(QWidget *widget, SystemColor color) {
    WidgetTheme::share().setThemeChangedHandler(widget, [color](QWidget *view, bool) {
        QPalette palette = view->palette();
        palette.setColor(QPalette::WindowText,
                         WidgetTheme::share().resolve(SystemColors::color(color), view));
        view->setPalette(palette);
    });
}

} // namespace

PlainButton *submitButton(const QString &title, double cornerRadius) {
    PlainButton *button = Button::textButton(title, Font::regular(15), ColorPalette::white());
    setLayerBackgroundColor(button, ColorPalette::controlAccent());
    setCornerRadius(button, cornerRadius);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel *titleLabel(const QString &text) {
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Font::regular(18));
    return label;
}

QLabel *tipLabel(const QString &text) {
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Font::regular(10));
    followTextColor(label, SystemColor::SecondaryLabel);
    return label;
}

void styleCheckBox(QCheckBox *box, const QString &title) {
    box->setText(title);
    box->setFont(Font::regular(12));
    followTextColor(box, SystemColor::SecondaryLabel);
}

void placeRow(QWidget *row, const QWidget *above, double space) {
    const double width = row->parentWidget() != nullptr ? row->parentWidget()->width() : row->width();
    ViewFrame(row).sizeIs(width, 40).xIs(0).topSpaceTo(above, space);
}

void placeHeader(QWidget *backButton, QWidget *title, QWidget *phoneRow) {
    ViewFrame(backButton).frameIs(0, 0, 30, 30);
    const QSize fitted = title->sizeHint();
    ViewFrame(title).sizeIs(fitted.width(), fitted.height()).centerXEqualToSuper().centerYEqualTo(backButton);
    placeRow(phoneRow, backButton, 20);
}

QString codeRequestFailure(const std::optional<HTTPResponseData> &response) {
    return response ? HTTP::failureMessage(response, response->msg) : QString();
}

bool requestCode(QWidget *form, const PhoneInputView *phone, SMSCodeView *sms, SmsScene scene,
                 std::function<void(const HTTPResponseData &)> sent) {
    const PhoneRegion &region = phone->region();
    const QString number = phone->phone();
    if (!ext::isInternationalMobileNumber(number)) {
        Hud::showText(KXLocalizedString(QStringLiteral("Please enter a valid phone number")), form->window());
        return false;
    }
    const QPointer<QWidget> owner(form);
    const QPointer<SMSCodeView> row(sms);
    FormRequest::run(
        form,
        [number, region, scene](const QObject *context, HTTP::Callback callback) {
            return AccountRequests::sendCode(number, region.code, scene, context, std::move(callback));
        },
        [owner, row, sent = std::move(sent)](bool success, const std::optional<HTTPResponseData> &response) {
            if (!owner) {
                return;
            }
            if (!success) {
                Hud::showError(codeRequestFailure(response), owner->window());
                return;
            }
            Hud::showSuccess(KXLocalizedString(QStringLiteral("Sent successfully!")), owner->window());
            if (row) {
                row->startCountdown();
            }
            if (sent && response) {
                sent(*response);
            }
        });
    return true;
}

} // namespace velmora::LoginForms
