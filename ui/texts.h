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

// The desktop's languages, first to last (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG): the first the game has a catalogue for in
// <folder>/translations is the game's, unless English comes before it.
// A catalogue that cannot be read counts as none. Returns the language
// ("de", "pt_BR"), empty for English: the code in the catalogue's file
// name (pairwick_<code>.qm), whatever its own language block says. Needs no application object.
std::string usePlayersLanguage(const std::string& programFolder);
// The language in use, as above.
std::string language();
// Qt's own texts (a text field's menu) in the game's language, from the
// game's folder or else Qt's: once the application object exists.
void useToolkitCatalogue(const std::string& programFolder);

// A compiled catalogue (.qm) in place of the player's language; for a
// test's own language. False, and English, when it cannot be read. Its
// language is the code of its name when named pairwick_<code>.qm, else its
// language block's.
bool useCatalogue(const std::string& path);

// The same, as the game asks for its texts.
class CatalogueTexts : public core::Texts {
public:
    std::string text(core::Text t) const override { return ui::text(t); }
    std::string text(core::CountedText t, int n) const override { return ui::text(t, n); }
    std::string language() const override { return ui::language(); }
};

} // namespace ui
