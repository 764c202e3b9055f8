// Files beside the program: joining a name to the program's folder, and
// asking whether a file is there and can be read. Paths are the system's
// own bytes, whatever their encoding.
#pragma once

#include <string>

namespace base {

// The game names its files with a leading "\" ("\Smile.ico"); that becomes
// this platform's separator.
std::string pathInFolder(const std::string& folder, const std::string& name);

// A regular file, not a folder, a device or a pipe (links followed).
bool isFile(const std::string& path);
bool isReadable(const std::string& path);

} // namespace base
