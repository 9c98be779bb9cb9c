#pragma once

#include "account/centre/UserBoxView.h"

class QLabel;

namespace velmora {

/// The header card of the apps page: a title and a line under it, shown as written.
class AppsIntroduceView : public UserBoxView {
    Q_OBJECT
public:
    explicit AppsIntroduceView(QWidget *parent = nullptr);

    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] QLabel *subTitleLabel() const { return m_subTitleLabel; }

protected:
    void layout() override;

private:
    QLabel *m_titleLabel;
    QLabel *m_subTitleLabel;
};

} // namespace velmora
