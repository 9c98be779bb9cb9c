#include "support/TextPrinters.h"

#include <QCryptographicHash>

namespace velmora {

void PrintTo(const TextStyle &style, std::ostream *out) {
    *out << "{";
    if (style.fontFamily) {
        *out << " family=" << style.fontFamily->toStdString();
    }
    if (style.fontSize) {
        *out << " size=" << *style.fontSize;
    }
    *out << (style.bold ? " bold" : "") << (style.italic ? " italic" : "")
         << (style.underline ? " underline" : "") << (style.strike ? " strike" : "");
    if (style.foreground) {
        *out << " fg=" << style.foreground->name(QColor::HexArgb).toStdString();
    }
    if (style.background) {
        *out << " bg=" << style.background->name(QColor::HexArgb).toStdString();
    }
    if (style.link) {
        *out << " link=" << style.link->toString().toStdString();
    }
    *out << " }";
}

void PrintTo(const TextRun &run, std::ostream *out) {
    *out << "[" << run.start << "+" << run.length << " ";
    PrintTo(run.style, out);
    *out << "]";
}

void PrintTo(const TextPicture &picture, std::ostream *out) {
    *out << "picture@" << picture.position << " " << picture.fileName.toStdString() << " "
         << picture.bytes.size() << " bytes sha1 "
         << QCryptographicHash::hash(picture.bytes, QCryptographicHash::Sha1).toHex().left(8).toStdString();
}

void PrintTo(const AttributedText &text, std::ostream *out) {
    *out << '"' << text.plainText().toStdString() << "\" runs:";
    for (const TextRun &run : text.runs()) {
        *out << " ";
        PrintTo(run, out);
    }
    *out << " pictures:";
    for (const TextPicture &picture : text.pictures()) {
        *out << " ";
        PrintTo(picture, out);
    }
}

} // namespace velmora
