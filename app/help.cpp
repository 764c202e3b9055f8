// Help: pauses a game under way and shows the help file in the desktop's
// viewer for text files, or in a window of the game's own when there is none.
#include "app/frmPairwickGame.h"

#include "ui/application.h"
#include "base/files.h"

namespace {

const char* const kHelpFile = "PairwickGameHelp.txt";
constexpr std::size_t kHelpFileLimit = 1024 * 1024;   // the text is a few KB

std::string helpPath(const std::string& folder) { return base::pathInFolder(folder, std::string("\\") + kHelpFile); }

std::string cannotBeRead(const std::string& path)
{
    return std::string("The help file ") + kHelpFile + " in the game's folder cannot be read:\n" + path;
}

} // namespace

void frmPairwickGame::cmdHelp_Click()
{
    if (blnGameOver) ResetDisplay();
    if (blnGameInProgress) PauseGame();
    picExpression2.setFocus();
    OpenHelp();
}

void frmPairwickGame::OpenHelp()
{
    // The path goes to the viewer as one argument, with no shell between:
    // whatever the folder's name holds, it stays a name.
    const std::string path = helpPath(services.programFolder);
    if (path.empty()) {
        ShowMessageBox(std::string("The help file ") + kHelpFile + " cannot be found: the game's own folder is unknown.");
        return;
    }
    if (!base::isFile(path)) {
        ShowMessageBox(std::string("The help file ") + kHelpFile + " is missing from the game's folder:\n" + path);
        return;
    }
    if (!base::isReadable(path)) {
        ShowMessageBox(cannotBeRead(path));
        return;
    }
    // One opener at a time: one that has not ended yet may still show it.
    if (blnHelpOpenerRunning) return;
    // An opener that cannot start, or gives up (on many desktops it starts
    // and then finds nothing to show text with), leaves it to the game.
    blnHelpOpenerRunning = true;
    const bool started = services.launcher.start(ui::documentViewer(), {path}, [this](bool endedWell) {
        blnHelpOpenerRunning = false;
        if (!endedWell) ShowHelpText();
    });
    if (!started) {
        blnHelpOpenerRunning = false;
        ShowHelpText();
    }
}

void frmPairwickGame::ShowHelpText()
{
    const std::string path = helpPath(services.programFolder);
    const std::optional<std::string> text = base::readFile(path, kHelpFileLimit);
    if (!text) {
        ShowMessageBox(cannotBeRead(path));
        return;
    }
    services.helpWindow.show(std::string(kAppTitle) + " Help", *text);
}
