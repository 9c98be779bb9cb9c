#pragma once

#include <QWidget>

namespace velmora {

/// A window's background picture ("window_bg"), stretched to fill the view. A press on it moves the window.
class BackgroundView : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmora
