#pragma once

#include <QWidget>

namespace velmora {

/// A plain container with a tag that can be set. A widget already has its origin at the top left, so placing
/// a subview at y 0 puts it at the top edge; nothing needs flipping.
class KXCFlipView : public QWidget {
    Q_OBJECT
public:
    explicit KXCFlipView(QWidget *parent = nullptr) : QWidget(parent) {}

    [[nodiscard]] qint64 tag() const { return m_tag; }
    void setTag(qint64 tag) { m_tag = tag; }

private:
    qint64 m_tag = 0;
};

/// The account side's name for the same view.
using KXFlipView = KXCFlipView;

} // namespace velmora
