#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

namespace velmora {

/// What a screen reader learns of a widget that draws itself and takes its own clicks: the role it plays, the
/// press action (it should do what a click does), and, for a tab or a list item, whether it is the selected
/// one. Its name is the widget's accessible name, its description the accessible description, else the
/// tooltip.
struct AccessibleTraits {
    QAccessible::Role role = QAccessible::Button;
    std::function<void()> press;
    /// Empty: the widget is never reported as selected or checked. A selected list item inside the widget
    /// that has the keyboard focus is reported as focused, as a screen reader expects of a list.
    std::function<bool()> selected;
    /// Empty: the name is the widget's accessible name.
    std::function<QString()> name;
    /// What the control holds, in words; empty: none. It is also the description, since that is what a
    /// screen reader reads out beside the name, and again when it changes (notifyAccessibleValue).
    std::function<QString()> value;
};

/// Gives `widget` these traits. The widget must be of a class of our own (one with Q_OBJECT): Qt answers for
/// its own classes, a plain QWidget included, before anyone else is asked. Call it before anything asks for
/// the widget's interface, in its constructor: an interface once made is kept for the widget's life. That
/// interface reads the traits anew on every question, so a later call that only changes them is seen.
void setAccessibleTraits(QWidget *widget, AccessibleTraits traits);

/// Tells a screen reader that `widget`'s selected state changed (a tab switched, a row picked).
void notifyAccessibleSelection(QWidget *widget);

/// Tells a screen reader that what `widget` holds changed (its traits' value); it reads the new value out
/// while the widget has the focus.
void notifyAccessibleValue(QWidget *widget);

/// Tells a screen reader that the user is now at `widget`, or at its item `child`, as a move of the focus
/// does: for a selection that keys move while the keyboard stays where it is. A screen reader speaks it.
void notifyAccessibleFocus(QWidget *widget, int child = -1);

} // namespace velmora
