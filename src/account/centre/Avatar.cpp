#include "account/centre/Avatar.h"

#include "account/AccountImages.h"
#include "account/service/AvatarLoader.h"

#include <QCryptographicHash>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QUrl>
#include <QVariant>

namespace velmora {

namespace {

constexpr const char *kShownAvatar = "velmoraAvatar";
constexpr double kFade = 0.3;

void showPlaceholder(ImageView *view) {
    view->setImage(AccountImages::named(kAvatarPlaceholder).value_or(QImage()));
    view->setTemplate(true);
}

/// Brings the view's picture in from transparent; the effect goes once it is done.
void fadeIn(ImageView *view) {
    auto *effect = new QGraphicsOpacityEffect(view);
    effect->setOpacity(0);
    view->setGraphicsEffect(effect);
    auto *animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(int(kFade * 1000));
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    QObject::connect(animation, &QPropertyAnimation::finished, view,
                     [view] { view->setGraphicsEffect(nullptr); });
    animation->start();
}

/// Shows the picture, unless the view has been given another avatar meanwhile.
AvatarLoader::Completion showWhenCurrent(ImageView *view, const QString &avatar, bool placeholderOnFailure) {
    const QPointer<ImageView> target(view);
    return [target, avatar, placeholderOnFailure](const QImage &image) {
        if (!target || target->property(kShownAvatar).toString() != avatar) {
            return;
        }
        if (!image.isNull()) {
            target->setImage(image);
            target->setTemplate(false);
            fadeIn(target);
        } else if (placeholderOnFailure) {
            showPlaceholder(target);
        }
    };
}

} // namespace

void setAvatar(ImageView *view, const std::optional<QString> &avatar) {
    if (view == nullptr) {
        return;
    }
    view->setProperty(kShownAvatar, avatar.value_or(QString()));
    if (!avatar || avatar->isEmpty()) {
        showPlaceholder(view);
        return;
    }
    const QString &text = *avatar;
    if (text.startsWith(QLatin1String("data:image/"))) {
        const qsizetype marker = text.indexOf(QLatin1String(";base64,"));
        if (marker < 0) {
            showPlaceholder(view);
            return;
        }
        const QString payload = text.mid(marker + 8);
        view->setImage(QImage());
        const QString key = QString::fromLatin1(
            QCryptographicHash::hash(payload.toUtf8(), QCryptographicHash::Sha256).toHex());
        AvatarLoader::shared().decode(payload.toLatin1(), key, view, showWhenCurrent(view, text, false));
        return;
    }
    if (text.startsWith(QLatin1String("http"))) {
        showPlaceholder(view);
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty()) {
            return;
        }
        AvatarLoader::shared().load(url, view, showWhenCurrent(view, text, true));
        return;
    }
    showPlaceholder(view);
}

} // namespace velmora
