#pragma once

#include <QWidget>

namespace velmora {

/// A soft edge over one side of a sideways-scrolling row: the row's last visible item fades into the
/// background there, so that a tab cut by the edge reads as "more this way" rather than as broken. It takes
/// no clicks; its owner places it and shows it only while something is hidden on its side.
class StripEdgeFade : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 18;

    /// `leading`: the fade darkens towards the left edge (tabs hidden on the left); else towards the right.
    StripEdgeFade(bool leading, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_leading = false;
};

} // namespace velmora
