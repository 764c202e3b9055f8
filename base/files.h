// Files beside the program: joining a name to the program's folder, and
// asking whether a file is there and can be read. Paths are the system's
// own bytes, whatever their encoding; on Windows they are UTF-8, and a
// folder's name ends at "\" as well as at "/".
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace base {

// The folder of the running program as the system names it, byte for byte
// and however long, without a trailing separator ("/" at the top); empty
// when it cannot be known. Linux reads /proc/self/exe, Windows asks
// GetModuleFileNameW, macOS _NSGetExecutablePath; argv0 serves when the
// system cannot say. It needs no toolkit, so it serves before one starts.
std::string programFolder(const char* argv0);
// The same, read from a link to the program (the system's own link, or
// another one): its target's folder, or argv0's when the link cannot be read.
std::string programFolderByLink(const std::string& link, const char* argv0);

// The game names its files with a leading "\" ("\Smile.ico"); that becomes
// this platform's separator. No folder, no path: empty.
std::string pathInFolder(const std::string& folder, const std::string& name);

// A regular file, not a folder, a device or a pipe (links followed).
bool isFile(const std::string& path);
bool isReadable(const std::string& path);

// The first maxBytes of a regular file, and whether that is all of it;
// nothing when it is missing, is no regular file (a pipe is never waited
// on) or cannot be read.
struct FileStart {
    std::string bytes;
    bool whole = true;
};
std::optional<FileStart> readFileStart(const std::string& path, std::size_t maxBytes);
// The whole of a regular file of at most maxBytes; nothing when it is
// missing, is no regular file, cannot be read or is larger.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes);

// Writes the bytes as they are (no line endings changed), replacing the
// file; false when it cannot be written whole.
bool writeFile(const std::string& path, const std::string& bytes);

} // namespace base
