#pragma once

#include <QByteArray>
#include <QList>

namespace velmora {

/// One format that the clipboard offers: the target a receiver asks for, the type and unit size of the
/// answer, and its bytes.
struct SelectionFormat {
    QByteArray target;
    QByteArray type;
    int format = 8;
    QByteArray data;

    friend bool operator==(const SelectionFormat &, const SelectionFormat &) = default;
};

} // namespace velmora
