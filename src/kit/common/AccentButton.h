#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace velmora {

/// A push button filled with the accent colour, its text in white, for the one action a window offers
/// first. It follows light and dark.
[[nodiscard]] QPushButton *accentPushButton(const QString &title, QWidget *parent = nullptr);

} // namespace velmora
