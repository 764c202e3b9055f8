// Help: pauses a game under way and shows the help file in the desktop's
// viewer for text files, or in a window of the game's own when there is none.
#include "app/frmPairwickGame.h"

#include "base/files.h"
#include "base/text.h"
#include "platform/launcher.h"

namespace {

const char* const kHelpFile = "PairwickGameHelp.txt";
constexpr std::size_t kHelpFileLimit = 1024 * 1024;   // the text is a few KB

// The help file in the player's language when the game's folder has one
// ("PairwickGameHelp_de.txt"), else the English; looked for once a press.
struct HelpFile {
    std::string name, path;   // no path when the folder is unknown
};

HelpFile helpFile(const std::string& folder, const std::string& language)
{
    if (!language.empty()) {
        const std::string own = "PairwickGameHelp_" + language + ".txt";
        if (std::string path = base::pathInFolder(folder, "\\" + own); base::isFile(path)) return {own, std::move(path)};
    }
    return {kHelpFile, base::pathInFolder(folder, std::string("\\") + kHelpFile)};
}

std::string cannotBeRead(const core::Texts& texts, const HelpFile& help)
{
    return base::fillIn(texts.text(GAME_TEXT("Help", "The help file %1 in the game's folder cannot be read:\n%2")), {help.name, help.path});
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
    const HelpFile help = helpFile(services.programFolder, services.texts.language());
    const std::string& path = help.path;
    if (path.empty()) {
        ShowMessageBox(base::fillIn(text(GAME_TEXT("Help", "The help file %1 cannot be found: the game's own folder is unknown.")),
                                    {kHelpFile}));
        return;
    }
    if (!base::isFile(path)) {
        ShowMessageBox(base::fillIn(text(GAME_TEXT("Help", "The help file %1 is missing from the game's folder:\n%2")),
                                    {help.name, path}));
        return;
    }
    if (!base::isReadable(path)) {
        ShowMessageBox(cannotBeRead(services.texts, help));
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
    const HelpFile help = helpFile(services.programFolder, services.texts.language());
    std::optional<base::FileStart> file = base::readFileStart(help.path, kHelpFileLimit);
    if (!file) {
        ShowMessageBox(cannotBeRead(services.texts, help));
        return;
    }
    if (!file->whole) {
        // Cut where a line ends, so that no character is split.
        const std::size_t end = file->bytes.rfind('\n');
        file->bytes.resize(end == std::string::npos ? 0 : end + 1);
        file->bytes += text(GAME_TEXT("Help", "[The help file is longer than this window shows: the rest of it is left out.]")) + "\n";
    }
    // On Windows the translated help files begin with UTF-8's byte order
    // mark, which Notepad reads them by: the text itself begins after it.
    if (file->bytes.rfind("\xEF\xBB\xBF", 0) == 0) file->bytes.erase(0, 3);
    services.helpWindow.show(text(GAME_TEXT("Help", "Pairwick Game Help")), file->bytes);
}
