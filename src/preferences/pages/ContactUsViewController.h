#pragma once

#include <QWidget>

class QAbstractButton;

namespace velmora {

/// The Contact us page: a link to the support page and one to the users' community, opened in the browser.
class ContactUsViewController : public QWidget {
    Q_OBJECT
public:
    /// The colour of the page's links.
    static QColor linkColor() { return {107, 181, 176}; }

    explicit ContactUsViewController(QWidget *parent = nullptr);

    [[nodiscard]] QAbstractButton *serverBtn() const { return m_serverBtn; }
    [[nodiscard]] QAbstractButton *qqBtn() const { return m_qqBtn; }

    /// Both links send this; any other sender does nothing.
    void openWeb(QObject *sender);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QAbstractButton *m_serverBtn;
    QAbstractButton *m_qqBtn;
};

} // namespace velmora
