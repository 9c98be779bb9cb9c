#include "account/login/FormRequest.h"

#include "widgets/hud/Hud.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace velmora::FormRequest {

HTTP::RequestId run(QWidget *form, const Send &send, HTTP::Callback answered) {
    const QPointer<QWidget> owner(form);
    Hud::showLoading(QString(), form->window());
    // Filled in once the request has an id; both ends clear it, so the spinner is hidden once.
    auto dropWatch = std::make_shared<QMetaObject::Connection>();
    const HTTP::RequestId id = send(form, [owner, dropWatch, answered = std::move(answered)](
                                              bool success, const std::optional<HTTPResponseData> &response) {
        QObject::disconnect(*dropWatch);
        if (owner) {
            Hud::hide(owner->window());
        }
        if (answered) {
            answered(success, response);
        }
    });
    *dropWatch = QObject::connect(&HTTP::session(), &HTTPSession::requestDropped, form,
                                  [owner, dropWatch, id](quint64 dropped) {
                                      if (dropped != id) {
                                          return;
                                      }
                                      QObject::disconnect(*dropWatch);
                                      if (owner) {
                                          Hud::hide(owner->window());
                                      }
                                  });
    return id;
}

} // namespace velmora::FormRequest
