#include "base/files.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include <fstream>

#ifdef _WIN32
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __APPLE__
#include <cstdint>
#include <mach-o/dyld.h>
#endif

namespace base {

namespace {

// What ends a folder's name: on Windows a backslash as well as "/";
// elsewhere a backslash is part of a name.
#ifdef _WIN32
constexpr const char* separators = "\\/";
#else
constexpr const char* separators = "/";
#endif

// All but the last part of a path: "." for a bare name, the separator
// itself at the top.
std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of(separators);
    if (slash == std::string::npos) return ".";
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

#ifdef _WIN32
// The game's paths are UTF-8; Windows' narrow calls would read them in the
// ANSI code page, so every file call gets the wide name.
std::filesystem::path native(const std::string& path)
{
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string utf8(const std::filesystem::path& path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

// The program's own file, however long its path; empty when unknown.
std::string moduleFile()
{
    for (DWORD size = MAX_PATH; size <= 65536; size *= 2) {
        std::wstring buffer(size, L'\0');
        const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), size);
        if (n == 0) return {};
        if (n < size) {
            buffer.resize(n);
            return utf8(std::filesystem::path(buffer));
        }
    }
    return {};
}
#else
std::filesystem::path native(const std::string& path) { return std::filesystem::path(path); }
#endif

} // namespace

std::string programFolder(const char* argv0)
{
#ifdef __linux__
    // The kernel's own name for the program, whatever bytes it holds. Past
    // a page of path it gives up; the name the program was started by then
    // still leads to it.
    return programFolderByLink("/proc/self/exe", argv0);
#elif defined(_WIN32)
    const std::string file = moduleFile();
    if (file.find_first_of(separators) != std::string::npos) return folderOf(file);
    return programFolderByLink("", argv0);
#elif defined(__APPLE__)
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);   // tells the size it needs
    std::string file(size, '\0');
    if (size > 0 && _NSGetExecutablePath(file.data(), &size) == 0) {
        file.resize(std::char_traits<char>::length(file.c_str()));
        if (file.find('/') != std::string::npos) return folderOf(file);
    }
    return programFolderByLink("", argv0);
#else
    return programFolderByLink("", argv0);
#endif
}

std::string programFolderByLink(const std::string& link, const char* argv0)
{
#ifndef _WIN32
    for (std::size_t size = 1024; !link.empty() && size <= 65536; size *= 2) {
        std::string buffer(size, '\0');
        const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (n < 0) break;
        if (static_cast<std::size_t>(n) < buffer.size()) return folderOf(buffer.substr(0, static_cast<std::size_t>(n)));
    }
#else
    (void)link;
#endif
    const std::string started = argv0 ? argv0 : "";
    if (started.find_first_of(separators) == std::string::npos) return {};   // found on the PATH: no folder to tell
    return folderOf(started);
}

std::string pathInFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return {};
#ifdef _WIN32
    return folder + name;
#else
    // Only the game's own name is converted: a folder may well hold a "\".
    std::string ours = name;
    std::replace(ours.begin(), ours.end(), '\\', '/');
    return folder + ours;
#endif
}

bool isFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(native(path), error);
}

bool isReadable(const std::string& path)
{
#ifdef _WIN32
    return _waccess(native(path).c_str(), 4) == 0;
#else
    return ::access(path.c_str(), R_OK) == 0;
#endif
}

std::optional<FileStart> readFileStart(const std::string& path, std::size_t maxBytes)
{
    std::string data;
    std::size_t got = 0;
    // Room for the size the system gives and one byte more, which tells a
    // file longer than asked for (or grown meanwhile); more room as needed.
    const auto makeRoom = [&](std::size_t size) { data.resize(std::min(size, maxBytes) + 1); };
#ifdef _WIN32
    std::error_code error;
    const auto size = std::filesystem::file_size(native(path), error);
    if (error || !isFile(path)) return std::nullopt;
    std::ifstream in(native(path), std::ios::binary);
    if (!in) return std::nullopt;
    makeRoom(static_cast<std::size_t>(size));
    while (got < data.size()) {
        in.read(data.data() + got, static_cast<std::streamsize>(data.size() - got));
        if (in.bad()) return std::nullopt;
        got += static_cast<std::size_t>(in.gcount());
        if (in.eof()) break;
        if (got == data.size() && data.size() <= maxBytes) makeRoom(2 * data.size());
    }
#else
    // Opened without waiting, and asked what it is once open: a name that
    // turns into a pipe between a look and the open is never read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    makeRoom(static_cast<std::size_t>(info.st_size));
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got == data.size() && data.size() <= maxBytes) makeRoom(2 * data.size());
    }
    ::close(fd);
#endif
    const bool whole = got <= maxBytes;
    data.resize(whole ? got : maxBytes);
    return FileStart{std::move(data), whole};
}

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes)
{
    std::optional<FileStart> start = readFileStart(path, maxBytes);
    if (!start || !start->whole) return std::nullopt;
    return std::move(start->bytes);
}

bool writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(native(path), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

} // namespace base
