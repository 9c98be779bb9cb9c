#pragma once

#include "kit/permissions/KXPermissionModel.h"

#include <QPixmap>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velmora {

class KXPermissionManager;

/// One row of the guidance window: the permission's icon, a check box with its name that shows whether it is
/// granted, the reason under it, and "Authorize" while it is missing. The check box only shows: a click on
/// it leaves it as it was and opens the setting, as "Authorize" does. Usually 50 high.
class KXPermissionItem : public QWidget {
    Q_OBJECT
public:
    KXPermissionItem(KXPermissionManager &manager, QWidget *parent = nullptr);

    [[nodiscard]] static KXPermissionItem *itemWithModel(const KXPermissionModel &model,
                                                         KXPermissionManager &manager);

    /// Fills the row and refreshes it.
    void setModel(const KXPermissionModel &model);
    [[nodiscard]] KXPermissionModel model() const { return m_model; }
    /// Checks the permission now, shows the answer and gives it; a number that names no permission never
    /// passes.
    bool refreshStatus();
    void authBtnClick();
    void checkBtnClick();

    /// The artwork of the file in the kit's resources, drawn at 20 by 20 for the screen's density; null when
    /// there is no such file.
    [[nodiscard]] static QPixmap bundleImage(const QString &fileName, qreal devicePixelRatio = 1);

    [[nodiscard]] QLabel *iconView() const { return m_iconView; }
    [[nodiscard]] QCheckBox *checkBtn() const { return m_checkBtn; }
    [[nodiscard]] QLabel *infoLabel() const { return m_infoLabel; }
    [[nodiscard]] QPushButton *authBtn() const { return m_authBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    KXPermissionManager &m_manager;
    KXPermissionModel m_model;
    QLabel *m_iconView = nullptr;
    QCheckBox *m_checkBtn = nullptr;
    QLabel *m_infoLabel = nullptr;
    QPushButton *m_authBtn = nullptr;
};

} // namespace velmora
