#pragma once

#include "widgets/hud/KXHudStyle.h"

#include <QWidget>

namespace velmora {

/// A ring that fills like a pie from twelve o'clock, clockwise, as the progress grows.
class KXHudProgressView : public QWidget {
    Q_OBJECT
public:
    explicit KXHudProgressView(KXHudStyle style = KXHudStyleDark, QWidget *parent = nullptr);

    [[nodiscard]] KXHudStyle style() const { return m_style; }
    void setStyle(KXHudStyle style);
    [[nodiscard]] double progress() const { return m_progress; }
    /// Kept within 0 to 1 (not a number gives 0); the text becomes the whole percent, cut down ("99%").
    void setProgress(double progress);
    [[nodiscard]] const QString &progressText() const { return m_progressText; }

    /// The percentage text of a progress, kept within 0 to 1 first.
    [[nodiscard]] static QString percentText(double progress);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KXHudStyle m_style;
    double m_progress = 0;
    QString m_progressText = QStringLiteral("0%");
};

} // namespace velmora
