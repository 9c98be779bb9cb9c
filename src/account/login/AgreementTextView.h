#pragma once

#include <QSizeF>
#include <QTextBrowser>
#include <QtGlobal>

namespace velmora {

/// The consent line's text: the translated sentence, in which the words of the privacy policy and of the
/// terms of use are links to their pages. The pointer becomes a hand over a link; a click opens it in the
/// browser. The sentence is built from plain texts, so a translation can carry no markup.
class AgreementTextView : public QTextBrowser {
    Q_OBJECT
public:
    explicit AgreementTextView(QWidget *parent = nullptr);

    /// The translated sentence as plain text, without its links.
    [[nodiscard]] static QString sentence();

    /// Builds the sentence afresh from the string tables and the page addresses.
    void loadAgreementText();
    /// The laid-out text: its width rounded up plus 4, by its height rounded up. A text wider than
    /// `maxWidth` is broken into lines to fit it.
    [[nodiscard]] QSizeF textSize(double maxWidth = 1e6);

private:
    void setupTextView();
    void openLink(const QUrl &link);
};

} // namespace velmora
