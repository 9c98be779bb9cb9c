#include "preferences/pages/StudyViewController.h"

#include "foundation/localization/Localization.h"
#include "preferences/PageLinks.h"
#include "preferences/pages/PictureButton.h"
#include "usage/AppCenter.h"

namespace velmora {

StudyViewController::StudyViewController(QWidget *parent)
    : QWidget(parent),
      m_studyBtn(createBtnWithTitle(KXLocalizedString(QStringLiteral("Teaching Video")),
                                    QStringLiteral("learn_video_bg"), &StudyViewController::studyVideo)),
      m_questionBtn(createBtnWithTitle(KXLocalizedString(QStringLiteral("FAQ Documentation")),
                                       QStringLiteral("question_bg"), &StudyViewController::questionAnswer)) {
    setObjectName(QStringLiteral("StudyViewController"));
}

PictureButton *StudyViewController::createBtnWithTitle(const QString &title, const QString &image,
                                                       void (StudyViewController::*action)()) {
    auto *button = new PictureButton(title, image, this);
    connect(button, &QAbstractButton::clicked, this, action);
    return button;
}

void StudyViewController::studyVideo() {
    PageLinks::open(QStringLiteral("tutorial"), this);
    AppCenter::trackEvent(QStringLiteral("偏好设置>学习教程>点击教学视频"));
}

void StudyViewController::questionAnswer() {
    PageLinks::open(QStringLiteral("faq"), this);
    AppCenter::trackEvent(QStringLiteral("偏好设置>学习教程>点击常见问题解决文档"));
}

void StudyViewController::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    AppCenter::trackEvent(QStringLiteral("打开学习教程页面"));
}

void StudyViewController::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Equal buttons with 40-point margins and a 20-point gap between them.
    const double w = width();
    const double h = height();
    const QSizeF size(w - 80, (h - 100) / 2);
    m_studyBtn->setGeometry(QRectF(QPointF(40, h / 2 - 10 - size.height()), size).toRect());
    m_questionBtn->setGeometry(QRectF(QPointF(40, h / 2 + 10), size).toRect());
}

} // namespace velmora
