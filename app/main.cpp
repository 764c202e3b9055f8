// Program start: one window, its Load event, then events until it closes.
#include "app/frmPairwickGame.h"
#include "app/random.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/startup.h"
#include "ui/application.h"
#include "ui/texts.h"

#include <cstdio>
#include <string>

namespace {

// Serves both the check in main before Qt starts and cannotStartLine when no plugin is named.
std::string noDisplayLine(const char* programPath)
{
    return base::fillIn(ui::text(GAME_TEXT("Start-up", "Pairwick Game needs a graphical display and none could be reached; "
                                                       "without a desktop, install the package xvfb and run it as: xvfb-run -a %1")),
                        {programPath ? programPath : "pairwick-game"});
}

// Qt gives up when no platform plugin starts: the game says in one line of
// its own which one and why.
std::string cannotStartLine(const char* programPath, const std::string& plugin, const std::string& display)
{
    // With no plugin name there is nothing to blame but the display, so the text is the one main
    // prints itself.
    if (plugin.empty()) return noDisplayLine(programPath);
    // rfind from position 0 is a prefix test: "wayland" and "wayland-egl" pass, "xcb" does not.
    // The display must be known too, since the text quotes it.
    if (!display.empty() && plugin.rfind("wayland", 0) == 0)
        return base::fillIn(ui::text(GAME_TEXT("Start-up", "Pairwick Game could not start with the Qt platform plugin '%1': nothing "
                                                           "answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.")),
                            {plugin, display});
    // Any plugin, a Wayland one included, ends here when the display is empty, so the last text
    // never shows empty brackets.
    if (display.empty())
        return base::fillIn(ui::text(GAME_TEXT("Start-up", "Pairwick Game could not start: the Qt platform plugin '%1' could not be loaded.")),
                            {plugin});
    return base::fillIn(ui::text(GAME_TEXT("Start-up", "Pairwick Game could not start: the Qt platform plugin '%1' could not be "
                                                       "loaded (no display could be reached at %2).")),
                        {plugin, display});
}

} // namespace

int main(int argc, char** argv)
{
    // argc may be 0, so the path can be null; noDisplayLine then puts a plain command name in its
    // place.
    const char* programPath = argc > 0 ? argv[0] : nullptr;
    ui::usePlayersLanguage(base::programFolder(programPath));   // even for the line that says no display
    // Tested before ui::Application is built, while main can still print its line and return 1.
    if (platform::noDisplay()) {
        std::fprintf(stderr, "%s\n", noDisplayLine(programPath).c_str());
        return 1;
    }
    // Declaration order matters: locals are destroyed in reverse, so the game goes before the
    // application whose services it uses, and the random source goes last.
    SystemRandom random;
    ui::Application app(argc, argv, random, [programPath](const std::string& plugin, const std::string& display) {
        return cannotStartLine(programPath, plugin, display);
    });
    frmPairwickGame game(app.services());
    game.LoadAndShow();
    return app.run();
}
