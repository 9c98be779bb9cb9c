#include "account/login/AgreementTextView.h"

#include "account/service/API.h"
#include "foundation/localization/Localization.h"
#include "foundation/process/Process.h"
#include "platform/core/Services.h"
#include "widgets/appearance/Colors.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Font.h"
#include "widgets/hud/Hud.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace velmora {

AgreementTextView::AgreementTextView(QWidget *parent) : QTextBrowser(parent) {
    setupTextView();
}

void AgreementTextView::setupTextView() {
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setContextMenuPolicy(Qt::NoContextMenu);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    connect(this, &QTextBrowser::anchorClicked, this, &AgreementTextView::openLink);
    // The colours are resolved into the text, so the text is built again whenever the scheme changes.
    WidgetTheme::share().setThemeChangedHandler(
        this, [](QWidget *view, bool) { static_cast<AgreementTextView *>(view)->loadAgreementText(); });
}

QString AgreementTextView::sentence() {
    return KXLocalizedString(QStringLiteral("Login agreement"))
        .arg(KXLocalizedString(QStringLiteral("Privacy Policy")),
             KXLocalizedString(QStringLiteral("Terms of Use")));
}

void AgreementTextView::loadAgreementText() {
    const QString privacy = KXLocalizedString(QStringLiteral("Privacy Policy"));
    const QString terms = KXLocalizedString(QStringLiteral("Terms of Use"));
    const QString sentence = AgreementTextView::sentence();
    const WidgetTheme &theme = WidgetTheme::share();

    QTextCharFormat plain;
    plain.setFont(Font::regular(12));
    plain.setForeground(theme.resolve(SystemColors::color(SystemColor::SecondaryLabel), this));

    // Each link word at its first place; a translation that lacks one leaves that word without a link.
    struct Link {
        qsizetype at;
        qsizetype length;
        QString address;
    };
    QList<Link> links;
    const qsizetype privacyAt = privacy.isEmpty() ? -1 : sentence.indexOf(privacy);
    if (privacyAt >= 0) {
        links.append({privacyAt, privacy.size(), AgreementPages::privacy()});
    }
    const qsizetype termsAt = terms.isEmpty() ? -1 : sentence.indexOf(terms);
    if (termsAt >= 0 &&
        (privacyAt < 0 || termsAt >= privacyAt + privacy.size() || termsAt + terms.size() <= privacyAt)) {
        links.append({termsAt, terms.size(), AgreementPages::terms()});
    }
    std::sort(links.begin(), links.end(), [](const Link &a, const Link &b) { return a.at < b.at; });

    document()->clear();
    QTextCursor cursor(document());
    qsizetype done = 0;
    for (const Link &link : std::as_const(links)) {
        cursor.insertText(sentence.mid(done, link.at - done), plain);
        QTextCharFormat linked = plain;
        linked.setForeground(theme.resolve(ColorPalette::controlAccent(), this));
        linked.setFontUnderline(true);
        linked.setAnchor(true);
        linked.setAnchorHref(link.address);
        cursor.insertText(sentence.mid(link.at, link.length), linked);
        done = link.at + link.length;
    }
    cursor.insertText(sentence.mid(done), plain);
}

QSizeF AgreementTextView::textSize(double maxWidth) {
    QTextDocument *doc = document();
    if (doc == nullptr || doc->documentLayout() == nullptr) {
        return {0, 0};
    }
    // One line while it fits; a longer translation breaks into lines at the width it is given.
    doc->setTextWidth(-1);
    const double ideal = std::ceil(doc->idealWidth());
    const int lineWidth = int(std::max(1.0, std::min(ideal, maxWidth - 4)));
    // Set only when it changes: each setting lays the text out again and asks the parent for a layout.
    if (lineWrapMode() != QTextEdit::FixedPixelWidth) {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
    }
    if (lineWrapColumnOrWidth() != lineWidth) {
        setLineWrapColumnOrWidth(lineWidth);
    }
    doc->setTextWidth(lineWidth);
    const QSizeF used = doc->documentLayout()->documentSize();
    return {std::ceil(std::min(ideal, double(lineWidth))) + 4, std::ceil(used.height())};
}

void AgreementTextView::openLink(const QUrl &link) {
    const QUrl address(link.toString(), QUrl::StrictMode);
    if (!address.isValid() || !Services::isAllowedAddress(address) || address.host().isEmpty()) {
        Hud::showText(KXLocalizedString(QStringLiteral("The address of this page is not set")), window());
        return;
    }
    ext::OpenUrl(address);
}

} // namespace velmora
