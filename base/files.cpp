#include "base/files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace base {

std::string pathInFolder(const std::string& folder, const std::string& name)
{
#ifdef _WIN32
    return folder + name;
#else
    // Only the game's own name is converted: a folder may well hold a "\".
    std::string native = name;
    std::replace(native.begin(), native.end(), '\\', '/');
    return folder + native;
#endif
}

bool isFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

bool isReadable(const std::string& path)
{
#ifdef _WIN32
    return _access(path.c_str(), 4) == 0;
#else
    return ::access(path.c_str(), R_OK) == 0;
#endif
}

} // namespace base
