#include "widgets/alert/AlertDialog.h"

#include "widgets/controls/Font.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velmora {

AlertDialog::AlertDialog(Content content, QWidget *parent) : QDialog(parent) {
    setWindowTitle(content.title);
    auto *text = new QVBoxLayout;
    text->setSpacing(8);
    if (!content.title.isEmpty()) {
        auto *title = new QLabel;
        title->setTextFormat(Qt::PlainText);
        title->setText(content.title);
        title->setWordWrap(true);
        title->setFont(Font::bold(13));
        text->addWidget(title);
    }
    if (!content.message.isEmpty()) {
        auto *message = new QLabel;
        message->setTextFormat(Qt::PlainText);
        message->setText(content.message);
        message->setWordWrap(true);
        message->setFont(Font::regular(11));
        text->addWidget(message);
    }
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
