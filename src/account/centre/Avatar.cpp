#include "account/centre/Avatar.h"

#include "account/AccountImageView.h"
#include "account/service/AvatarLoader.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QUrl>
#include <QVariant>

namespace velmora {

namespace {

constexpr const char *kShownAvatar = "velmoraAvatar";
constexpr double kFade = 0.3;

void showPlaceholder(AccountImageView *view) {
    view->setImageName(kAvatarPlaceholder);
}

/// Shows the picture, unless the view has been given another avatar meanwhile.
AvatarLoader::Completion showWhenCurrent(AccountImageView *view, const QString &avatar,
                                         bool placeholderOnFailure) {
    const QPointer<AccountImageView> target(view);
    return [target, avatar, placeholderOnFailure](const QImage &image) {
        if (!target || target->property(kShownAvatar).toString() != avatar) {
            return;
        }
        if (!image.isNull()) {
            target->setImage(image, kFade);
        } else if (placeholderOnFailure) {
            showPlaceholder(target);
        }
    };
}

} // namespace

void setAvatar(AccountImageView *view, const std::optional<QString> &avatar) {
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
        view->clearImage();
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
