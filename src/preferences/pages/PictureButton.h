#pragma once

#include <QAbstractButton>

namespace velmora {

/// A large button made of a picture that fills it, with its title in thin white type laid over the middle,
/// and rounded corners (15). Pressed, it dims a little; it highlights nothing else.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    /// `picture` names one of the preferences window's pictures.
    PictureButton(const QString &title, const QString &picture, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picture;
};

} // namespace velmora
