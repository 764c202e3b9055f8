// The game's code that needs no toolkit, checked where it runs on Windows:
// built with mingw-w64 and run under Wine by scripts/test-windows-pass.sh,
// which builds it for Linux too and compares what the two write.
//   windows_pass files SCRATCH     paths and files; failures on stderr
//   windows_pass folder OUTPUT     writes the program's own folder (a child)
//   windows_pass pictures FOLDER   writes the face files, the icon, the SVG
//   windows_pass model FIRST COUNT the rules model's random play: a hash
// Names given on the command line are plain ASCII; the test makes its own
// non-ASCII names, in UTF-8, as the toolkit layer hands them over.
#include "assets/ico_file.h"
#include "assets/pictures.h"
#include "base/files.h"
#include "tests/support/rules_model.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
const std::string sep = "\\";
#else
const std::string sep = "/";
#endif

int failures = 0;

void check(bool ok, const std::string& what)
{
    if (ok) return;
    ++failures;
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The test's own way to a file, apart from base/: the standard library's
// path made from UTF-8.
std::filesystem::path u8(const std::string& s) { return std::filesystem::path(std::u8string(s.begin(), s.end())); }

std::string u8text(const std::filesystem::path& p)
{
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

std::string slurp(const std::string& path)
{
    std::ifstream in(u8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void spill(const std::string& path, const std::string& bytes)
{
    std::ofstream out(u8(path), std::ios::binary);
    out << bytes;
}

// The folders a game may be unpacked into: a name Windows' ANSI code page
// can spell but not as UTF-8 bytes, one it cannot spell at all, and one
// whose path is past MAX_PATH.
std::vector<std::string> awkwardFolders(const std::string& scratch)
{
    std::string deep = scratch + sep + "long";
    while (deep.size() < 300) deep += sep + "a folder of the game's, nested deep";
    return {scratch + sep + "Spiel \xC3\xA9", scratch + sep + "\xC3\x9Cn\xC3\xAF" "code \xE6\x97\xA5\xE6\x9C\xAC", deep};
}

// The program's folder from a name alone, the way the program was started.
void checkFolderNames()
{
    struct Case {
        const char* started;
        const char* windows;   // what Windows makes of it
        const char* linux;     // what every other system does
    };
    const Case cases[] = {
        {"C:\\Games\\Spiel \xC3\xA9\\pairwick-game.exe", "C:\\Games\\Spiel \xC3\xA9", ""},
        {"C:/Games/pairwick-game.exe", "C:/Games", "C:/Games"},
        {"C:\\Games/sub\\pairwick-game.exe", "C:\\Games/sub", "C:\\Games"},
        {"\\pairwick-game.exe", "\\", ""},
        {"/usr/lib/pairwick-game/pairwick-game", "/usr/lib/pairwick-game", "/usr/lib/pairwick-game"},
        {"/opt/a\\b/pairwick-game", "/opt/a\\b", "/opt/a\\b"},
        {"pairwick-game.exe", "", ""},
    };
    for (const Case& c : cases) {
#ifdef _WIN32
        const std::string want = c.windows;
#else
        const std::string want = c.linux;
#endif
        const std::string got = base::programFolderByLink("", c.started);
        check(got == want, "folder of " + quoted(c.started) + " is " + quoted(got) + ", not " + quoted(want));
    }
    struct Join {
        const char* folder;
        const char* windows;
        const char* linux;
    };
    const Join joins[] = {
        {"C:\\Games\\Spiel \xC3\xA9", "C:\\Games\\Spiel \xC3\xA9\\Smile.ico", "C:\\Games\\Spiel \xC3\xA9/Smile.ico"},
        {"C:/Games", "C:/Games\\Smile.ico", "C:/Games/Smile.ico"},
        {"", "", ""},
    };
    for (const Join& j : joins) {
#ifdef _WIN32
        const std::string want = j.windows;
#else
        const std::string want = j.linux;
#endif
        const std::string got = base::pathInFolder(j.folder, "\\Smile.ico");
        check(got == want, "Smile.ico in " + quoted(j.folder) + " is " + quoted(got) + ", not " + quoted(want));
    }
}

// Every file call of base/ in every awkward folder.
void checkFiles(const std::string& scratch)
{
    const std::string text = "Pairwick Game\r\nHelp\n";
    for (const std::string& folder : awkwardFolders(scratch)) {
        std::error_code error;
        std::filesystem::create_directories(u8(folder), error);
        check(!error, "cannot make " + quoted(folder) + " for the test: " + error.message());
        const std::string help = base::pathInFolder(folder, "\\PairwickGameHelp.txt");
        spill(help, text);
        check(!base::isFile(folder), "the folder " + quoted(folder) + " is taken for a file");
        check(base::isFile(help), "the file " + quoted(help) + " is not seen");
        check(base::isReadable(help), "the file " + quoted(help) + " is not readable");
        check(base::readFile(help, 100) == text, "the file " + quoted(help) + " does not read back");
        check(!base::readFile(help, 5), "the file " + quoted(help) + " reads whole within 5 bytes");
        const auto start = base::readFileStart(help, 5);
        check(start && start->bytes == text.substr(0, 5) && !start->whole, "the start of " + quoted(help) + " is wrong");
        const std::string missing = base::pathInFolder(folder, "\\Missing.ico");
        check(!base::isFile(missing) && !base::isReadable(missing) && !base::readFile(missing, 100),
              "the missing " + quoted(missing) + " is seen");
        const std::string written = base::pathInFolder(folder, "\\written.svg");
        check(base::writeFile(written, text), "cannot write " + quoted(written));
        check(slurp(written) == text, "the file " + quoted(written) + " is not as written");
        const std::string icon = base::pathInFolder(folder, "\\Smile.ico");
        const auto images = pictures::faceImages(pictures::Face::Smile);
        check(pictures::writeIco(icon, images), "cannot write the icon " + quoted(icon));
        const auto bytes = pictures::icoBytes(images);
        check(slurp(icon) == std::string(bytes.begin(), bytes.end()), "the icon " + quoted(icon) + " is not as written");
#ifdef _WIN32
        // Windows takes "/" too, and a folder written so.
        std::string forward = folder;
        for (char& c : forward) c = c == '\\' ? '/' : c;
        check(base::isFile(forward + "/PairwickGameHelp.txt"), "the file is not seen as " + quoted(forward + "/PairwickGameHelp.txt"));
#endif
    }
}

#ifdef _WIN32
// The program's folder as the program itself tells it: a copy of this
// program in each non-ASCII folder, started with a bare name for argv[0],
// which then names no folder. (Windows starts no program whose path is past
// MAX_PATH, nor does Wine: the long folder has no copy.)
void checkProgramFolder(const std::string& scratch)
{
    std::wstring self(32768, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    auto folders = awkwardFolders(scratch);
    folders.pop_back();
    for (const std::string& folder : folders) {
        const std::filesystem::path copy = u8(folder) / L"windows_pass.exe";
        std::error_code error;
        std::filesystem::copy_file(self, copy, std::filesystem::copy_options::overwrite_existing, error);
        check(!error, "cannot copy the test program into " + quoted(folder) + ": " + error.message());
        const std::string output = scratch + sep + "folder.txt";
        std::filesystem::remove(u8(output), error);
        std::wstring command = L"windows_pass.exe folder \"" + u8(output).wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        const std::wstring program = copy.wstring();
        if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            check(false, "cannot start the copy in " + quoted(folder) + ", error " + std::to_string(::GetLastError()));
            continue;
        }
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
        const std::string told = slurp(output);
        check(told == folder, "the program in " + quoted(folder) + " says its folder is " + quoted(told));
    }
}
#endif

// --- The rules model's random play ---

std::uint64_t fnv(std::uint64_t h, const std::string& s)
{
    for (unsigned char c : s) h = (h ^ c) * 0x100000001B3ull;
    return (h ^ 0xFF) * 0x100000001B3ull;
}

// A seeded game of a random player: every observation after every event,
// hashed. std::mt19937's numbers are the same everywhere; the distributions'
// are not, so the test maps them itself.
std::uint64_t randomPlay(unsigned seed, int events, std::uint64_t h)
{
    std::mt19937 rng(seed);
    const auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<std::uint32_t>(hi - lo + 1)); };
    RulesModel model;
    std::mt19937 dealer(seed ^ 0x5EEDu);
    model.nextRandom = [&] { return static_cast<float>(dealer() >> 8) * (1.0f / 16777216.0f); };
    model.openerStarts = true;
    model.onMessageBox = [&](const std::string& text) {
        h = fnv(h, "box " + text);
        model.advance(pick(0, 5000));
    };
    const char letters[] = {'S', 'P', 'R', 'A', 'C', 'H', 'G'};
    const RulesModel::Button buttons[] = {RulesModel::Button::Start, RulesModel::Button::Change, RulesModel::Button::Help};
    for (int e = 0; e < events; ++e) {
        const int what = pick(0, 99);
        if (what < 55) model.clickBox(pick(1, 20));
        else if (what < 60) model.doubleClickBox(pick(1, 20));
        else if (what < 66) {
            model.openerStarts = pick(0, 1) == 0;
            model.clickButton(buttons[pick(0, 2)]);
        } else if (what < 70) model.accessKey(letters[pick(0, 6)]);
        else model.advance(pick(0, 2500));
        for (const auto& [name, value] : model.observe()) h = fnv(fnv(h, name), value);
    }
    return h;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "files" && argc == 3) {
        checkFolderNames();
        checkFiles(argv[2]);
#ifdef _WIN32
        checkProgramFolder(argv[2]);
#endif
        std::printf("%d failures\n", failures);
        return failures == 0 ? 0 : 1;
    }
    if (mode == "folder" && argc == 3) {
        std::ofstream out(argv[2], std::ios::binary);   // an ASCII name
        out << base::programFolder(argv[0]);
        return out ? 0 : 1;
    }
    if (mode == "pictures" && argc == 3) {
        // Into a folder whose name only UTF-8 spells.
        const std::string folder = std::string(argv[2]) + sep + "Bilder \xE6\x97\xA5\xE6\x9C\xAC";
        std::error_code error;
        std::filesystem::create_directories(u8(folder), error);
        using pictures::Face;
        const std::pair<const char*, Face> faces[] = {
            {"Laugh.ico", Face::Laugh}, {"Smile.ico", Face::Smile}, {"Flatmouth.ico", Face::Flatmouth}, {"Frown.ico", Face::Frown}};
        bool ok = !error;
        for (const auto& [file, face] : faces) ok = pictures::writeIco(folder + sep + file, pictures::faceImages(face)) && ok;
        ok = pictures::writeIco(folder + sep + "PairwickGame.ico", pictures::windowIconImages()) && ok;
        ok = base::writeFile(folder + sep + "pairwick-game.svg", pictures::windowIconSvg()) && ok;
        // Copied out under plain names, for the script to compare.
        for (const char* file : {"Laugh.ico", "Smile.ico", "Flatmouth.ico", "Frown.ico", "PairwickGame.ico", "pairwick-game.svg"})
            spill(std::string(argv[2]) + sep + file, slurp(folder + sep + file));
        if (!ok) std::fprintf(stderr, "FAIL: cannot write the pictures into %s\n", u8text(u8(folder)).c_str());
        return ok ? 0 : 1;
    }
    if (mode == "model" && argc == 4) {
        const unsigned first = static_cast<unsigned>(std::stoul(argv[2]));
        const int count = std::stoi(argv[3]);
        std::uint64_t h = 0xCBF29CE484222325ull;
        for (int i = 0; i < count; ++i) h = randomPlay(first + static_cast<unsigned>(i), 400, h);
        std::printf("%016llx\n", static_cast<unsigned long long>(h));
        return 0;
    }
    std::fprintf(stderr, "usage: windows_pass files SCRATCH | folder OUTPUT | pictures FOLDER | model FIRST COUNT\n");
    return 2;
}
