#pragma once

#include "account/service/HTTP.h"

#include <functional>

class QWidget;

namespace velmora {

/// A request of an account form, with the spinner over the form's window while it runs.
///
/// The spinner goes when the answer comes, and also when the request layer drops the request because the
/// sign-in it belonged to has ended (its callback then never runs). The form is the request's context: once
/// the form is gone its callback does not run, so closing the window with a request under way is harmless.
namespace FormRequest {
using Send = std::function<HTTP::RequestId(const QObject *context, HTTP::Callback callback)>;

/// Shows the spinner, sends what `send` makes, and hands the answer to `answered` after the spinner has
/// gone. Returns the request's id.
HTTP::RequestId run(QWidget *form, const Send &send, HTTP::Callback answered);
} // namespace FormRequest

} // namespace velmora
