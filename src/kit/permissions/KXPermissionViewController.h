#pragma once

#include "kit/permissions/KXPermissionModel.h"

#include <QList>
#include <QRectF>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace velmora {

class KXPermissionBoxView;
class KXPermissionItem;
class KXPermissionManager;

/// The guidance window's content: a title naming the program, the panel of rows (one per required
/// permission, in list order), and under it the tutorial button on the left (only when the manager had a
/// tutorial link as the window was made), "Quit App" and "Skip" on the right.
class KXPermissionViewController : public QWidget {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    /// The window's height for n rows: 75 n + 205.
    [[nodiscard]] static int windowHeight(qsizetype rows) { return static_cast<int>(75 * rows + 205); }
    /// The panel's height for n rows: 75 n + 25.
    [[nodiscard]] static int boxHeight(qsizetype rows) { return static_cast<int>(75 * rows + 25); }
    /// Where the row of index i sits in a panel of that width: 30 in from each side, 50 high, 25 apart and
    /// 25 from the panel's edges, the first at the top.
    [[nodiscard]] static QRectF rowFrame(qsizetype index, double boxWidth);

    KXPermissionViewController(KXPermissionManager &manager, QWidget *parent = nullptr);

    /// Makes a row for each model, in order, and gives the window the height they need.
    void setAuthTypes(const QList<KXPermissionModel> &authTypes);
    [[nodiscard]] QList<KXPermissionModel> authTypes() const { return m_authTypes; }
    /// Refreshes every row; when all pass (or there are none), runs the all-passed handler.
    void refreshAllAuthState();

    void setAllAuthPassedHandler(Handler handler) { m_allAuthPassedHandler = std::move(handler); }
    void setSkipHandler(Handler handler) { m_skipHandler = std::move(handler); }

    /// Asks the application to quit.
    void quitApp();
    void skip();
    /// Opens the manager's tutorial page in the browser.
    void lookTutorailVideo();

    [[nodiscard]] QList<KXPermissionItem *> rows() const;
    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] KXPermissionBoxView *box() const { return m_box; }
    [[nodiscard]] QPushButton *lookBtn() const { return m_lookBtn; }
    [[nodiscard]] QPushButton *quitBtn() const { return m_quitBtn; }
    [[nodiscard]] QPushButton *skipBtn() const { return m_skipBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    KXPermissionManager &m_manager;
    QList<KXPermissionModel> m_authTypes;
    Handler m_allAuthPassedHandler;
    Handler m_skipHandler;
    QLabel *m_titleLabel = nullptr;
    KXPermissionBoxView *m_box = nullptr;
    QPushButton *m_lookBtn = nullptr;
    QPushButton *m_quitBtn = nullptr;
    QPushButton *m_skipBtn = nullptr;
};

} // namespace velmora
