// The desktop changing under a running game: its palette, its fonts, its
// screens.
#pragma once

namespace ui {

// From now on every cache of the toolkit (bounded_cache.h) is emptied when
// the desktop's palette or fonts change, when the style changes, when a
// screen comes, goes or changes its dots per inch, and when a window moves
// to another screen or its pixel ratio changes: what is drawn next is drawn
// afresh, for the new desktop.
void installDesktopWatch();

} // namespace ui
