#include "widgets/window/KXWindowOperateView.h"

#include "widgets/geometry/FrameStore.h"

#include <QEvent>
#include <QShortcut>

namespace velmora {

namespace {

void toggleFullScreen(QWidget *window) {
    if (window->isFullScreen()) {
        window->showNormal();
    } else {
        window->showFullScreen();
    }
}

} // namespace

bool isSheet(const QWidget *window) {
    return window != nullptr && window->isWindow() && window->parentWidget() != nullptr &&
           window->windowModality() == Qt::WindowModal;
}

KXWindowOperateView::KXWindowOperateView(std::optional<QList<KXWindowButtonType>> buttonTypes,
                                         QWidget *parent)
    : KXWindowOperateView(std::move(buttonTypes), Family{WindowButtonLook::account()}, parent) {}

KXWindowOperateView::KXWindowOperateView(std::optional<QList<KXWindowButtonType>> buttonTypes, Family family,
                                         QWidget *parent)
    : QWidget(parent), m_family(family), m_types(std::move(buttonTypes)) {
    setAttribute(Qt::WA_Hover);
    rebuildButtons();
    // The desktop's close chord does what the close button does, in any window that shows one.
    auto *closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, [this] {
        if (KXWindowButton *close = button(KXWindowButtonType::close);
            close != nullptr && close->isEnabled()) {
            opreateButtonClicked(close);
        }
    });
}

void KXWindowOperateView::setButtonTypes(std::optional<QList<KXWindowButtonType>> types) {
    m_types = std::move(types);
    rebuildButtons();
}

KXWindowButton *KXWindowOperateView::button(KXWindowButtonType type) const {
    for (KXWindowButton *b : buttons()) {
        if (b->buttonType() == type) {
            return b;
        }
    }
    return nullptr;
}

QList<KXWindowButton *> KXWindowOperateView::buttons() const {
    return findChildren<KXWindowButton *>(Qt::FindDirectChildrenOnly);
}

void KXWindowOperateView::rebuildButtons() {
    for (KXWindowButton *old : buttons()) {
        // Later: the old button may be the one whose click led here.
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    if (!m_types) {
        return;
    }
    int made = 0;
    for (const KXWindowButtonType type : *m_types) {
        if (type == KXWindowButtonType::exitFullScreen) {
            continue;
        }
        auto *b = new KXWindowButton(type, m_family.look, m_family.disablesMinimizeInFullScreen, this);
        b->setIgnoreMouseHover(true);
        connect(b, &KXCControl::clicked, this, [this, b] { opreateButtonClicked(b); });
        b->show();
        ++made;
    }
    const qsizetype counted = m_family.widthCountsEveryEntry ? m_types->size() : made;
    const double width =
        std::max(0.0, (kButtonWH + kButtonMargin) * static_cast<double>(counted) - kButtonMargin);
    const QPointF origin = m_family.widthCountsEveryEntry ? FrameStore::frame(this).topLeft() : QPointF(0, 0);
    FrameStore::setFrame(this, QRectF(origin, QSizeF(width, kHeight)));
    layoutButtons();
}

void KXWindowOperateView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutButtons();
}

void KXWindowOperateView::layoutButtons() {
    const double y = (FrameStore::frame(this).height() - kButtonWH) / 2;
    double x = 0;
    for (KXWindowButton *b : buttons()) {
        FrameStore::setFrame(b, QRectF(x, y, kButtonWH, kButtonWH));
        x += kButtonWH + kButtonMargin;
    }
}

void KXWindowOperateView::setHover(bool hover) {
    for (KXWindowButton *b : buttons()) {
        b->setHover(hover);
    }
}

void KXWindowOperateView::enterEvent(QEnterEvent *event) {
    QWidget::enterEvent(event);
    setHover(true);
}

void KXWindowOperateView::leaveEvent(QEvent *event) {
    QWidget::leaveEvent(event);
    setHover(false);
}

void KXWindowOperateView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_family.checksFullScreenOnArrival || window() == m_arrivedIn) {
        return;
    }
    m_arrivedIn = window();
    // The window may still be on its way into full screen when the row arrives; look once it has settled.
    m_clock->callAfter(500, this, [this] { applyFullScreenState(); });
}

void KXWindowOperateView::applyFullScreenState() {
    if (window() != this && window()->isFullScreen()) {
        if (KXWindowButton *green = button(KXWindowButtonType::fullScreen)) {
            green->setButtonType(KXWindowButtonType::exitFullScreen);
        }
    }
}

void KXWindowOperateView::switchLater(KXWindowButton *b, KXWindowButtonType to) {
    m_clock->callAfter(200, b, [b, to] { b->setButtonType(to); });
}

void KXWindowOperateView::opreateButtonClicked(KXWindowButton *sender) {
    const QPointer<KXWindowOperateView> self(this);
    const KXWindowButtonType type = sender->buttonType();
    QWidget *win = window();
    switch (type) {
    case KXWindowButtonType::close:
        if (m_family.endsSheets && isSheet(win)) {
            // The sheet leaves its parent first; its window closes once it has gone.
            win->hide();
            m_clock->callAfter(200, win, [win] { win->close(); });
        } else {
            win->close();
        }
        break;
    case KXWindowButtonType::minimize:
        win->showMinimized();
        break;
    case KXWindowButtonType::fullScreen:
        toggleFullScreen(win);
        switchLater(sender, KXWindowButtonType::exitFullScreen);
        break;
    case KXWindowButtonType::exitFullScreen:
        toggleFullScreen(win);
        switchLater(sender, KXWindowButtonType::fullScreen);
        break;
    }
    // Closing may have let the owner delete the window, and this row with it.
    if (self.isNull()) {
        return;
    }
    setHover(false);
    if (m_handler) {
        const OperateHandler handler = m_handler;
        handler(type);
    }
}

} // namespace velmora
