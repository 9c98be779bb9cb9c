#pragma once

#include <QWidget>

namespace velmora {

/// The base of the program's view controllers (the content of a window). When one goes, the event monitors
/// it listed and its handlers on the default notification centre go first, so that none of them can run
/// while the rest of it is being taken apart. Handlers on the distributed and workspace centres stay until
/// the object itself is gone.
class BaseViewController : public QWidget {
    Q_OBJECT
public:
    explicit BaseViewController(QWidget *parent = nullptr);
    ~BaseViewController() override;
};

} // namespace velmora
