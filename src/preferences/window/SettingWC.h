#pragma once

#include <QObject>

namespace velmora {

class RoundedWindow;
class SettingVC;
class WindowOperateView;

/// The preferences window: frameless, with rounded corners, its own close and minimise buttons, and the
/// settings content. Made once and kept; closing only takes the window off the screen, and the next showing
/// finds it as it was.
class SettingWC : public QObject {
    Q_OBJECT
public:
    explicit SettingWC(QObject *parent = nullptr);
    ~SettingWC() override;

    [[nodiscard]] RoundedWindow *window() const { return m_window; }
    [[nodiscard]] SettingVC *settingVc() const { return m_settingVc; }
    [[nodiscard]] WindowOperateView *operateView() const { return m_operateView; }

    /// Shows the window on the page, in front and active.
    void showWindow(qint64 page = 0);
    /// Whether the window may close: always.
    bool windowShouldClose();

private:
    RoundedWindow *m_window;
    SettingVC *m_settingVc;
    WindowOperateView *m_operateView;
};

} // namespace velmora
