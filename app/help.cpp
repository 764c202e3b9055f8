// Help: pauses a game under way and shows the help file in the desktop's
// viewer for text files.
#include "app/frmPairwickGame.h"

#include "ui/application.h"
#include "base/files.h"

namespace {
const char* const kHelpFile = "PairwickGameHelp.txt";
}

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
    const std::string path = base::pathInFolder(services.programFolder, std::string("\\") + kHelpFile);
    if (path.empty()) {
        ShowMessageBox(std::string("The help file ") + kHelpFile + " cannot be found: the game's own folder is unknown.");
        return;
    }
    if (!base::isFile(path)) {
        ShowMessageBox(std::string("The help file ") + kHelpFile + " is missing from the game's folder:\n" + path);
        return;
    }
    if (!base::isReadable(path)) {
        ShowMessageBox(std::string("The help file ") + kHelpFile + " in the game's folder cannot be read:\n" + path);
        return;
    }
    const std::string viewer = ui::documentViewer();
    if (!services.launcher.start(viewer, {path}))
        ShowMessageBox(std::string("The help file ") + kHelpFile + " could not be shown: " + viewer +
                       " could not be started.\n" + path);
}
