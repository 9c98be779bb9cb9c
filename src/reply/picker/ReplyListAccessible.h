#pragma once

namespace velmora {

/// What a screen reader finds of a reply list (`ReplyTableView`): a List with one item for every row, in
/// row order, so that a row is "3 of 40" wherever the list is scrolled. A row in view is its card
/// (`ReplyContentView`), with the card's buttons inside; a row out of view has no card and is an item of its
/// own, named as its card would be. Each item is selectable, focused while it is the selected row of the
/// focused list, and pressed as it is clicked.
///
/// The list and the card call this in their constructors, before anything asks for their interfaces.
void installReplyListAccessible();

} // namespace velmora
