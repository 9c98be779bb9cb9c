#pragma once

class QWidget;

namespace velmora {

/// What the triggers need of the quick-reply window: the reply windows provide it, a test hands in a plain
/// window. Made once and kept for the life of the process.
class QuickReplyWindow {
public:
    virtual ~QuickReplyWindow() = default;

    /// The top-level window, the same one every time; it is moved before it is shown.
    [[nodiscard]] virtual QWidget *window() = 0;
    /// Shows it with its current rows from the top, in front and with the keyboard.
    virtual void showWindow() = 0;
    /// Closes (hides) it.
    virtual void close() = 0;
};

} // namespace velmora
