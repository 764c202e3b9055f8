// Help: pauses a game under way and shows the help file in the desktop's
// viewer for text files, or in a window of the game's own when there is none.
#include "app/frmPairwickGame.h"

#include "base/files.h"
#include "base/text.h"
#include "ui/texts.h"
#include "platform/launcher.h"

namespace {

const char* const kHelpFile = "PairwickGameHelp.txt";
constexpr std::size_t kHelpFileLimit = 1024 * 1024;   // the text is a few KB

// The help file in the player's language when the game's folder has one
// ("PairwickGameHelp_de.txt"), else the English.
std::string helpFileName(const std::string& folder)
{
    const std::string language = ui::language();
    if (!language.empty()) {
        const std::string own = "PairwickGameHelp_" + language + ".txt";
        if (base::isFile(base::pathInFolder(folder, "\\" + own))) return own;
    }
    return kHelpFile;
}

std::string helpPath(const std::string& folder) { return base::pathInFolder(folder, "\\" + helpFileName(folder)); }

std::string cannotBeRead(const std::string& folder, const std::string& path)
{
    return base::fillIn(ui::text(GAME_TEXT("Help", "The help file %1 in the game's folder cannot be read:\n%2")),
                        {helpFileName(folder), path});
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
        ShowMessageBox(base::fillIn(ui::text(GAME_TEXT("Help", "The help file %1 cannot be found: the game's own folder is unknown.")),
                                    {kHelpFile}));
        return;
    }
    if (!base::isFile(path)) {
        ShowMessageBox(base::fillIn(ui::text(GAME_TEXT("Help", "The help file %1 is missing from the game's folder:\n%2")),
                                    {helpFileName(services.programFolder), path}));
        return;
    }
    if (!base::isReadable(path)) {
        ShowMessageBox(cannotBeRead(services.programFolder, path));
        return;
    }
    // Every press starts the viewer. One that cannot start, or gives up (on
    // many desktops it starts and then finds nothing to show text with),
    // leaves it to the game.
    const bool started = services.launcher.start(platform::documentViewer(), {path}, [this](bool endedWell) {
        if (!endedWell) ShowHelpText();
    });
    if (!started) ShowHelpText();
}

void frmPairwickGame::ShowHelpText()
{
    const std::string path = helpPath(services.programFolder);
    std::optional<base::FileStart> text = base::readFileStart(path, kHelpFileLimit);
    if (!text) {
        ShowMessageBox(cannotBeRead(services.programFolder, path));
        return;
    }
    if (!text->whole) {
        // Cut where a line ends, so that no character is split.
        const std::size_t end = text->bytes.rfind('\n');
        text->bytes.resize(end == std::string::npos ? 0 : end + 1);
        text->bytes += ui::text(GAME_TEXT("Help", "[The help file is longer than this window shows: the rest of it is left out.]")) + "\n";
    }
    services.helpWindow.show(ui::text(GAME_TEXT("Help", "Pairwick Game Help")), text->bytes);
}
