#include "reply/picker/BaseViewController.h"

#include "foundation/bookkeeping/ObjectMonitors.h"
#include "foundation/bookkeeping/ObjectNotifications.h"

namespace velmora {

BaseViewController::BaseViewController(QWidget *parent) : QWidget(parent) {}

BaseViewController::~BaseViewController() {
    removeAllMonitors(this);
    removeAllNotifications(this);
}

} // namespace velmora
