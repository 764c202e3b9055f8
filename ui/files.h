// Files beside the program: joining a name to the program's folder, and
// asking whether a file is there.
#pragma once

#include <string>

namespace ui {

// The game names its files with a leading "\" ("\Smile.ico"); that becomes
// this platform's separator.
std::string pathInFolder(const std::string& folder, const std::string& name);

bool isFile(const std::string& path);

} // namespace ui
