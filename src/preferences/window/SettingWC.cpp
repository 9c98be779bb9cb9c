#include "preferences/window/SettingWC.h"

#include "foundation/localization/Localization.h"
#include "platform/workspace/Workspace.h"
#include "preferences/window/PreferencesArtwork.h"
#include "preferences/window/RoundedWindow.h"
#include "preferences/window/SettingVC.h"
#include "preferences/window/WindowOperateView.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace velmora {

SettingWC::SettingWC(QObject *parent)
    : QObject(parent), m_window(new RoundedWindow(SettingVC::kRadius)), m_settingVc(new SettingVC(m_window)),
      m_operateView(new WindowOperateView(m_settingVc)) {
    m_window->setObjectName(QStringLiteral("SettingWindow"));
    m_window->setWindowTitle(KXLocalizedString(QStringLiteral("Velmora Preferences")));
    m_window->setWindowIcon(PreferencesArtwork::icon(QStringLiteral("app.velmora.Velmora")));
    m_window->setFixedSize(SettingVC::kWidth, SettingVC::kHeight);
    m_window->setShouldClose([this] { return windowShouldClose(); });
    m_settingVc->setGeometry(0, 0, SettingVC::kWidth, SettingVC::kHeight);
    m_operateView->setGeometry(20, 15, 35, 15);
    // Top left, above the name and version: first for a screen reader too.
    m_operateView->stackUnder(m_settingVc->versionLabel());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        m_window->move(area.center() - QPoint(SettingVC::kWidth / 2, SettingVC::kHeight / 2));
    }
}

SettingWC::~SettingWC() {
    delete m_window;
}

bool SettingWC::windowShouldClose() {
    return true;
}

void SettingWC::showWindow(qint64 page) {
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // As a task bar would, so that the window manager's focus rules let it come to the front.
    Workspace::shared().activate(quint32(m_window->winId()), this, [](bool) {});
    m_settingVc->switchToIndex(page);
}

} // namespace velmora
