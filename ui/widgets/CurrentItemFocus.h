#pragma once

class QAbstractItemView;

// A list that takes the focus tells a screen reader of its current entry too, as Qt tells only when the
// current entry changes: the reader reads the entry chosen ("Normal") rather than the list's size.
namespace CurrentItemFocus {

// Tells the reader now that the focus is on the view's current entry, if the view has the focus.
void tell(QAbstractItemView* view);

// Tells it each time the view takes the focus, once Qt has told of the view itself.
void tellOnFocusIn(QAbstractItemView* view);

} // namespace CurrentItemFocus
