#pragma once

#include "kit/common/MovableWindow.h"

namespace velmora {

class KXUpdateManager;
class KXUpdateViewController;

/// The new-version window: 500 by 300 until its notes are set, no maximise button, movable by its
/// background. It deletes itself when closed.
class KXUpdateWindowController : public MovableWindow {
    Q_OBJECT
public:
    /// `manager` gives the store page that "Update" opens and keeps the skipped version; it must outlive
    /// the window.
    explicit KXUpdateWindowController(KXUpdateManager &manager);
    ~KXUpdateWindowController() override;

    [[nodiscard]] KXUpdateViewController *vc() const { return m_vc; }
    /// Titles the window "New version found : <version>" and fills its content.
    void showNewVersion(const QString &version, const QString &info, bool skipEnable);

private:
    KXUpdateViewController *m_vc = nullptr;
};

} // namespace velmora
