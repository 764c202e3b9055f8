// A notepad that writes down what it was handed, for the Windows end-to-end
// test: put beside the game, it is found before Windows' own. Into
// opened.txt beside itself: the number of arguments, then each one, in
// UTF-8, a line each. While stay.txt lies beside it, it keeps running, as
// a player's Notepad does; then it writes ended.txt and ends.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <filesystem>
#include <fstream>
#include <string>

int main()
{
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::wstring self(32768, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    const std::filesystem::path folder = std::filesystem::path(self).parent_path();
    bool written = false;
    {
        std::ofstream out(folder / L"opened.txt", std::ios::binary);
        out << count - 1 << '\n';
        for (int i = 1; i < count; ++i) {
            const std::u8string text = std::filesystem::path(arguments[i]).u8string();
            out << std::string(text.begin(), text.end()) << '\n';
        }
        written = static_cast<bool>(out);
    }
    std::error_code error;
    if (!std::filesystem::exists(folder / L"stay.txt", error)) return written ? 0 : 1;
    while (std::filesystem::exists(folder / L"stay.txt", error)) ::Sleep(100);
    std::ofstream(folder / L"ended.txt", std::ios::binary) << "ended\n";
    return written ? 0 : 1;
}
