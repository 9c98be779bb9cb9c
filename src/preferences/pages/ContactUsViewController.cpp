#include "preferences/pages/ContactUsViewController.h"

#include "foundation/localization/Localization.h"
#include "preferences/PageLinks.h"
#include "usage/AppCenter.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

QLabel *text(const QString &key, const QFont &font, QWidget *parent) {
    auto *label = new QLabel(KXLocalizedString(key), parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

ContactUsViewController::ContactUsViewController(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ContactUsViewController"));
    const ThemeColor link(linkColor());
    m_serverBtn = Button::textButton(KXLocalizedString(QStringLiteral("Contact support")), Font::medium(15),
                                     link, [this](QWidget *sender) { openWeb(sender); });
    m_qqBtn = Button::textButton(KXLocalizedString(QStringLiteral("Join the user community")),
                                 Font::medium(15), link, [this](QWidget *sender) { openWeb(sender); });
    m_serverBtn->setCursor(Qt::PointingHandCursor);
    m_qqBtn->setCursor(Qt::PointingHandCursor);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    layout->setSpacing(8);
    layout->addWidget(text(QStringLiteral("Contact us"), Font::semibold(22), this));
    layout->addSpacing(16);
    layout->addWidget(text(QStringLiteral("Contact support explanation"), Font::system(13), this));
    layout->addWidget(m_serverBtn, 0, Qt::AlignLeft);
    layout->addSpacing(20);
    layout->addWidget(text(QStringLiteral("User community explanation"), Font::system(13), this));
    layout->addWidget(m_qqBtn, 0, Qt::AlignLeft);
    layout->addStretch(1);
    m_serverBtn->setParent(this);
    m_qqBtn->setParent(this);
}

void ContactUsViewController::openWeb(QObject *sender) {
    if (sender == m_serverBtn) {
        PageLinks::open(QStringLiteral("support"), this);
        AppCenter::trackEvent(QStringLiteral("偏好设置>联系我们>点击人工支持"));
    } else if (sender == m_qqBtn) {
        PageLinks::open(QStringLiteral("community"), this);
        AppCenter::trackEvent(QStringLiteral("偏好设置>联系我们>点击加入QQ用户交流群"));
    }
}

void ContactUsViewController::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    AppCenter::trackEvent(QStringLiteral("打开联系我们页面"));
}

} // namespace velmora
