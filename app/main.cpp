// Program start: one window, its Load event, then events until it closes.
#include "app/frmPairwickGame.h"
#include "app/random.h"
#include "platform/startup.h"
#include "ui/application.h"

#include <cstdio>
#include <string>

namespace {

std::string noDisplayLine(const char* programPath)
{
    return std::string("Pairwick Game needs a graphical display and none could be reached; without a desktop, run it as: xvfb-run -a ") +
           (programPath ? programPath : "pairwick-game");
}

// Qt gives up when no platform plugin starts: the game says in one line of
// its own which one and why.
std::string cannotStartLine(const char* programPath, const std::string& plugin, const std::string& display)
{
    if (plugin.empty()) return noDisplayLine(programPath);
    std::string line = "Pairwick Game could not start: the Qt platform plugin '" + plugin + "' could not be loaded";
    if (!display.empty()) line += " (no display could be reached at " + display + ")";
    line += ".";
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    const char* programPath = argc > 0 ? argv[0] : nullptr;
    if (platform::noDisplay()) {
        std::fprintf(stderr, "%s\n", noDisplayLine(programPath).c_str());
        return 1;
    }
    SystemRandom random;
    ui::Application app(argc, argv, random, [programPath](const std::string& plugin, const std::string& display) {
        return cannotStartLine(programPath, plugin, display);
    });
    frmPairwickGame game(app.services());
    game.LoadAndShow();
    return app.run();
}
