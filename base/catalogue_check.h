// Checking a compiled catalogue (.qm) before the toolkit reads it: the
// toolkit checks a catalogue's blocks as it loads one, but not the lengths
// and places inside them, and reads wherever they point when it looks a
// text up.
#pragma once

#include <string_view>

namespace base {

// True when every lookup in the catalogue stays inside its bytes: each
// message the table of hashes points at lies inside the block of messages,
// and each of its lengths (the translations in UTF-16 among them) inside
// that block; the table of contexts, when there is one, likewise. A
// catalogue that asks for other catalogues to be read with it is refused:
// the game's never do, and they would be read from wherever the name says.
bool isSoundCatalogue(std::string_view bytes);

} // namespace base
