// The texts the player reads or hears, as the game's code writes them: each
// a whole sentence, or a template whose %1, %2... take numbers and names,
// written once where it is used. The game asks for them in the player's
// language through core::Texts, which the toolkit layer (ui/texts.h) fills.
//
// The two markers are the only spellings a translator's tool needs to
// know: lupdate finds them with
//   -tr-function-alias QT_TRANSLATE_NOOP+=GAME_TEXT,QT_TRANSLATE_N_NOOP+=GAME_COUNTED
#pragma once

#include <string>

namespace core {

struct Text {
    const char* context;   // which part of the game says it
    const char* source;    // in English, as the game shows it
};

// A text about a count: %n stands for the number, and the language's plural
// rules choose the form ("%n tries" is "1 try" in English).
struct CountedText {
    const char* context;
    const char* source;
};

// The texts in the player's language: a catalogue's translation where there
// is one, else the English as written.
class Texts {
public:
    virtual ~Texts() = default;
    virtual std::string text(Text text) const = 0;
    // %n becomes the number, in the plural form the language asks for it.
    virtual std::string text(CountedText text, int n) const = 0;
    // The language they are in ("de", "pt_BR"), empty for English.
    virtual std::string language() const = 0;
};

} // namespace core

#define GAME_TEXT(context, source) (::core::Text{context, source})
#define GAME_COUNTED(context, source) (::core::CountedText{context, source})
