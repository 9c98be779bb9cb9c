#pragma once

#include <QWidget>

namespace velmora {

class PictureButton;

/// The Study tutorial page: two large picture buttons, one above the other, that open the tutorial video
/// page and the questions-and-answers page in the browser.
class StudyViewController : public QWidget {
    Q_OBJECT
public:
    explicit StudyViewController(QWidget *parent = nullptr);

    [[nodiscard]] PictureButton *studyBtn() const { return m_studyBtn; }
    [[nodiscard]] PictureButton *questionBtn() const { return m_questionBtn; }

    void studyVideo();
    void questionAnswer();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// One of the page's picture buttons: the title lies on the picture, and a click runs the action.
    PictureButton *createBtnWithTitle(const QString &title, const QString &image,
                                      void (StudyViewController::*action)());

    PictureButton *m_studyBtn;
    PictureButton *m_questionBtn;
};

} // namespace velmora
