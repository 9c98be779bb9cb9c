#pragma once

#include <QWidget>

namespace velmora {

/// A top-level window with a title, a close and a minimise button but no maximise button, that moves when
/// its background is dragged (a press that no control takes).
class MovableWindow : public QWidget {
    Q_OBJECT
public:
    explicit MovableWindow(Qt::WindowFlags extra = {});

    /// Puts the window in the middle of the primary screen's free area.
    void centre();
};

} // namespace velmora
