#pragma once

#include "preferences/pages/FreeAppModel.h"
#include "widgets/controls/KXCControl.h"

class QLabel;

namespace velmora {

/// One row of the Free Apps list, 600 by 90: the application's icon, its name and its description. It is lit
/// while the pointer is over it and while it is the selected row.
class FreeAppsItem : public KXCControl {
    Q_OBJECT
public:
    explicit FreeAppsItem(QWidget *parent = nullptr);

    [[nodiscard]] const FreeAppModel &model() const { return m_model; }
    void setModel(const FreeAppModel &model);

    [[nodiscard]] bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    [[nodiscard]] QLabel *iconView() const { return m_iconView; }
    [[nodiscard]] QLabel *nameView() const { return m_nameView; }
    [[nodiscard]] QLabel *descView() const { return m_descView; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FreeAppModel m_model;
    QLabel *m_iconView;
    QLabel *m_nameView;
    QLabel *m_descView;
    bool m_selected = false;
    bool m_hover = false;
};

} // namespace velmora
