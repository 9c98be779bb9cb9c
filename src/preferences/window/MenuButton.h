#pragma once

#include "widgets/controls/KXCControl.h"

#include <QIcon>

class QLabel;

namespace velmora {

/// One entry of the preferences window's side menu: an icon and a title on a rounded background that is
/// lit (white at 0.1) while the entry is selected. Its tag is the entry's index.
class MenuButton : public KXCControl {
    Q_OBJECT
public:
    explicit MenuButton(QWidget *parent = nullptr);
    [[nodiscard]] static MenuButton *buttonWithImage(const QIcon &image, const QString &title,
                                                     QWidget *parent = nullptr);

    [[nodiscard]] bool selected() const { return m_selected; }
    void setSelected(bool selected);

    [[nodiscard]] qint64 tag() const { return m_tag; }
    void setTag(qint64 tag) { m_tag = tag; }

    [[nodiscard]] QLabel *imgView() const { return m_imgView; }
    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
    bool m_hover = false;
    qint64 m_tag = 0;
    QLabel *m_imgView;
    QLabel *m_titleLabel;
};

} // namespace velmora
