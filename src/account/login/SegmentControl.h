#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXCFlipView.h"

#include <QList>
#include <QStringList>

#include <functional>

class QVariantAnimation;

namespace velmora {

class PlainButton;

/// A row of text tabs, centred, with an accent-coloured underline that slides to the selected one.
class SegmentControl : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit SegmentControl(QWidget *parent = nullptr);

    /// Every write makes the buttons anew; the selection stays where it still fits.
    void setTitles(const QStringList &titles);
    [[nodiscard]] const QStringList &titles() const { return m_titles; }

    /// Called with the index after the selection changed (not for a click on the selected tab).
    void setClickHandler(std::function<void(qint64)> handler) { m_clickHandler = std::move(handler); }

    [[nodiscard]] qint64 selectedIndex() const { return m_selectedIndex; }
    /// A plain store: neither the tint nor the underline moves until the next update.
    void setSelectedIndex(qint64 index) { m_selectedIndex = index; }

    /// Selects the tab; an index outside the titles, or the selected one, changes nothing.
    void select(qint64 index, bool animated);

    [[nodiscard]] const QList<PlainButton *> &buttons() const { return m_buttons; }
    [[nodiscard]] KXFlipView *lineView() const { return m_lineView; }

protected:
    void layout() override;

private:
    void reloadButtons();
    void updateIndicator(bool animated);

    QStringList m_titles;
    std::function<void(qint64)> m_clickHandler;
    qint64 m_selectedIndex = 0;
    QList<PlainButton *> m_buttons;
    KXFlipView *m_lineView;
    QVariantAnimation *m_slide;
};

} // namespace velmora
