#include "support/Windows.h"

#include <QTest>
#include <QWidget>

namespace velmora::test {

bool showAndWait(QWidget &window) {
    window.show();
    if (QTest::qWaitForWindowExposed(&window, 2000)) {
        return true;
    }
    window.hide();
    QTest::qWait(50);
    window.show();
    return QTest::qWaitForWindowExposed(&window, 10000);
}

} // namespace velmora::test
