#include "widgets/controls/Font.h"

#include <QApplication>
#include <QFontDatabase>

#include <cmath>

namespace velmora {

QFont Font::system(double size, std::optional<QFont::Weight> weight) {
    QFont font = QApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setWeight(weight.value_or(QFont::Normal));
    return font;
}

QFont Font::family(const QString &name, double size, std::optional<QFont::Weight> weight) {
    QFont font = system(size, weight);
    if (QFontDatabase::hasFamily(name)) {
        font.setFamilies({name});
    }
    return font;
}

} // namespace velmora
