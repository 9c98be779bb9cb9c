#pragma once

#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

namespace velmora {

/// How a panel ended: 1 when the user confirmed, 0 when cancelled (the dialog's own codes).
using PanelResponse = int;
inline constexpr PanelResponse kPanelOK = QDialog::Accepted;
inline constexpr PanelResponse kPanelCancel = QDialog::Rejected;

/// Everything an open panel is set up with. Unset texts keep the dialog's own; without a directory the panel
/// starts in the Desktop folder, else the home folder.
struct OpenPanelSettings {
    std::optional<QString> title;
    /// A line above the file list.
    std::optional<QString> message;
    /// The confirming button's text.
    std::optional<QString> prompt;
    std::optional<QUrl> directory;
    bool canChooseFiles = true;
    bool canChooseDirectories = false;
    bool allowsMultipleSelection = false;
    bool canCreateDirectories = true;
    /// File name extensions ("xlsx", "png"); none: every file.
    std::optional<QStringList> allowedFileTypes;
    /// Shown under the file list; the panel owns it from then on, so each panel needs one of its own.
    QWidget *accessoryView = nullptr;
    /// Names the panel, so that the dialog can tell it apart from others.
    std::optional<QString> identifier;
};

struct SavePanelSettings {
    std::optional<QString> title;
    std::optional<QString> message;
    std::optional<QString> prompt;
    std::optional<QString> nameFieldLabel;
    QString nameFieldStringValue;
    std::optional<QUrl> directory;
    bool canCreateDirectories = true;
    bool showsHiddenFiles = false;
    QWidget *accessoryView = nullptr;
    std::optional<QString> identifier;
};

/// Open and save panels in one call each. `present` shows the panel modal to the window (or on its own
/// without one), returns it at once and calls the completion once when the user ends it; `presentModal`
/// returns the answer after the user ends it. Main thread.
namespace OpenPanel {
/// The completion gets OK and the chosen files, or the response and none (also for OK without a file).
using Completion = std::function<void(PanelResponse, std::optional<QList<QUrl>>)>;
QFileDialog *present(QWidget *window, const OpenPanelSettings &settings, Completion completion);
/// OK with the chosen files (perhaps none), or the response and none.
[[nodiscard]] std::pair<PanelResponse, std::optional<QList<QUrl>>>
presentModal(const OpenPanelSettings &settings);
} // namespace OpenPanel

namespace SavePanel {
/// The completion gets the response and the file named in the panel, whatever the response.
using Completion = std::function<void(PanelResponse, std::optional<QUrl>)>;
QFileDialog *present(QWidget *window, const SavePanelSettings &settings, Completion completion);
[[nodiscard]] std::pair<PanelResponse, std::optional<QUrl>> presentModal(const SavePanelSettings &settings);
} // namespace SavePanel

} // namespace velmora
