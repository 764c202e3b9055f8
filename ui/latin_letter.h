// The game's letter keys on every keyboard layout.
#pragma once

class QKeyEvent;

namespace ui {

// The letter of a key as it stands on a Latin keyboard: the key's own where
// the layout writes Latin letters, else the letter of its place, so that
// the game's letter keys (T) work on a Cyrillic or Greek layout too.
char latinLetter(const QKeyEvent& event);

} // namespace ui
