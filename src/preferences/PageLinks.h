#pragma once

#include <QString>

class QWidget;

namespace velmora {

/// The web pages that the preferences pages open in the browser. Their addresses are settings
/// (services.conf, "pages/<name>"); one that is not set is said in a toast over `anchor`'s window.
namespace PageLinks {
/// Opens the page; false when its address is not set or cannot be used.
bool open(const QString &name, QWidget *anchor);
} // namespace PageLinks

} // namespace velmora
