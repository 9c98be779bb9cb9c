#pragma once

#include <QWidget>

class QLabel;

namespace velmora {

/// The view of one Free Apps row, 600 by 90: the application's icon, its name and its description, on a
/// rounded light that shows while the pointer is over the row and, a little stronger, while it is the
/// selected row. It takes no clicks: they reach the list beneath.
class FreeAppsItemView : public QWidget {
    Q_OBJECT
public:
    explicit FreeAppsItemView(QWidget *parent = nullptr);

    [[nodiscard]] QLabel *iconView() const { return m_iconView; }
    [[nodiscard]] QLabel *nameView() const { return m_nameView; }
    [[nodiscard]] QLabel *descView() const { return m_descView; }

    void setLit(bool hovered, bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_iconView;
    QLabel *m_nameView;
    QLabel *m_descView;
    bool m_hovered = false;
    bool m_selected = false;
};

} // namespace velmora
