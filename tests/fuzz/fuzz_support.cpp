/*
 * Gives a fuzz target a temporary folder, made the first time it is asked for, and writes inputs
 * into it. An input with the same name replaces the one before it. The Qt setup keeps its runtime
 * directory in the same folder.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fuzz {

const std::string& folder()
{
    // Never destroyed: removed by the last of the exit handlers.
    static const std::string* const made = [] {
        auto* name = new std::string((std::filesystem::temp_directory_path() / "pairwick-fuzz-XXXXXX").string());
        if (!::mkdtemp(name->data())) throw std::runtime_error("no folder for the fuzz inputs");
        std::atexit([] { std::filesystem::remove_all(*made); });
        return name;
    }();
    return *made;
}

std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = folder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // An empty input passes, as 0 bytes written equals size. fclose counts too, since it may write
    // what is still buffered.
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
    return path;
}

void useOffscreenQt()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string runtime = folder() + "/runtime";
    std::filesystem::create_directory(runtime);
    // XDG asks that a runtime directory be open to its owner alone.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

} // namespace fuzz
