#include "widgets/alert/AlertDialog.h"

#include "widgets/controls/Font.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velmora {

AlertDialog::AlertDialog(const Content &content, QWidget *parent) : QDialog(parent) {
    setWindowTitle(content.title);
    auto *text = new QVBoxLayout;
    text->setSpacing(8);
    // Text from the caller is shown as it stands, never as markup.
    const auto addText = [text](const QString &value, const QFont &font) {
        if (value.isEmpty()) {
            return;
        }
        auto *label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        label->setText(value);
        label->setWordWrap(true);
        label->setFont(font);
        text->addWidget(label);
    };
    addText(content.title, Font::bold(13));
    addText(content.message, Font::regular(11));
    if (content.accessory != nullptr) {
        text->addWidget(content.accessory);
    }
    if (!content.suppressionTitle.isEmpty()) {
        m_suppression = new QCheckBox(content.suppressionTitle);
        text->addWidget(m_suppression);
    }

    auto *icon = new QLabel;
    const int side = 48;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);
    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    // The buttons keep the order and the indexes of their list, whatever the desktop's dialog conventions.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (int index = 0; index < content.buttons.size(); ++index) {
        auto *button = new QPushButton(content.buttons.at(index));
        button->setAutoDefault(false);
        button->setDefault(index == 0);
        connect(button, &QPushButton::clicked, this, [this, index] { done(index); });
        row->addWidget(button);
        m_buttons << button;
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(16);
    layout->addLayout(top);
    layout->addLayout(row);
    setMinimumWidth(320);
}

bool AlertDialog::isSuppressed() const {
    return m_suppression != nullptr && m_suppression->isChecked();
}

} // namespace velmora
