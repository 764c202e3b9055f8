// The game's first step, alone: the player's language found in the folder
// given, as the environment asks for it. Prints the language found (an
// empty line for English) and the Start button's caption as it then reads.
// The desktop's languages are read once a process, so a test starts this
// once for each way of asking.
#include "ui/texts.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <the game's folder>\n", argv[0]);
        return 2;
    }
    const std::string language = ui::usePlayersLanguage(argv[1]);
    std::printf("%s\n%s\n", language.c_str(), ui::text(core::Text{"Buttons", "&Start New Game"}).c_str());
    return 0;
}
