// The help-file reader: any bytes as the help file, read as Help reads it
// when no viewer shows it (the file's start within its limit, cut where a
// line ends), then shown in the game's own help window.
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/harness.h"
#include "ui/dialogs.h"

#include <QApplication>

#include <memory>

namespace {

QApplication* app;
Harness* harness;
ui::QtTextWindow* window;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::useOffscreenQt();
    app = new QApplication(*argc, *argv);
    harness = new Harness(fuzz::folder());   // a folder with no faces: they stay as they are
    window = new ui::QtTextWindow;
    harness->helpWindow.alsoTo = window;
    // The window's first showing fills the toolkit's caches once, before
    // libFuzzer watches each input for leaks.
    const char warmUp[] = "Pairwick Game\n";
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(warmUp), sizeof warmUp - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::writeInput("PairwickGameHelp.txt", data, size);
    harness->helpWindow.shown.clear();
    harness->messages.shown.clear();
    harness->game->ShowHelpText();
    // A file that can be read is shown; one that cannot says so.
    if (harness->helpWindow.shown.size() + harness->messages.shown.size() != 1) __builtin_trap();
    return 0;
}
