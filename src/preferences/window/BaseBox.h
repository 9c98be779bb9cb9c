#pragma once

#include <QWidget>

namespace velmora {

/// A box with curved corners (radius 16) whose translucent background follows light and dark: white at 0.4 in
/// light, black at 0.15 in dark. Its content goes into contentView(), which fills it.
class BaseBox : public QWidget {
    Q_OBJECT
public:
    explicit BaseBox(QWidget *parent = nullptr);

    [[nodiscard]] QWidget *contentView() const { return m_contentView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_contentView;
};

} // namespace velmora
