// The game's texts in the player's language: a catalogue's translation
// where there is one, else the English the game's code writes. English
// itself comes through a catalogue for its plural forms alone ("1 try",
// "2 tries"), built into the program.
#pragma once

#include "core/text.h"

#include <string>

namespace ui {

std::string text(core::Text text);
// %n becomes the number, in the plural form the language asks for it.
std::string text(core::CountedText text, int n);

// A compiled catalogue (.qm) that comes before all others; for a test's
// own made-up language. False when it cannot be read.
bool putCatalogueFirst(const std::string& path);

} // namespace ui
