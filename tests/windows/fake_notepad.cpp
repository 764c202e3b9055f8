// A notepad that writes down what it was handed, for the Windows end-to-end
// test: put beside the game, it is found before Windows' own. Into
// opened.txt beside itself: the number of arguments, then each one, in
// UTF-8, a line each.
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
    std::ofstream out(std::filesystem::path(self).parent_path() / L"opened.txt", std::ios::binary);
    out << count - 1 << '\n';
    for (int i = 1; i < count; ++i) {
        const std::u8string text = std::filesystem::path(arguments[i]).u8string();
        out << std::string(text.begin(), text.end()) << '\n';
    }
    return out ? 0 : 1;
}
