// Asks Windows itself what the Windows end-to-end test needs to know, and
// prints it in UTF-8, one "name=value" a line:
//   probe version FILE   the version resource, as Explorer's Properties read it
//   probe window TITLE   the style of the top-level window with that title,
//                        and whether its system menu offers Size and Maximize
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& text)
{
    const std::u8string bytes = std::filesystem::path(text).u8string();
    return std::string(bytes.begin(), bytes.end());
}

int version(const std::wstring& file)
{
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        std::printf("error=no version resource\n");
        return 1;
    }
    std::vector<unsigned char> data(size);
    if (!::GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return 1;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
        std::printf("FixedFileVersion=%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                    HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
        std::printf("FixedProductVersion=%u.%u.%u.%u\n", HIWORD(fixed->dwProductVersionMS),
                    LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS));
    }
    for (const wchar_t* name : {L"ProductName", L"FileDescription", L"FileVersion", L"ProductVersion", L"LegalCopyright",
                                L"CompanyName", L"OriginalFilename"}) {
        wchar_t* value = nullptr;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (::VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) && value)
            std::printf("%s=%s\n", utf8(name).c_str(), utf8(value).c_str());
    }
    return 0;
}

bool menuOffers(HMENU menu, UINT command)
{
    const UINT state = ::GetMenuState(menu, command, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

int window(const std::wstring& title)
{
    const HWND hwnd = ::FindWindowW(nullptr, title.c_str());
    if (!hwnd) {
        std::printf("error=no window\n");
        return 1;
    }
    const LONG style = ::GetWindowLongW(hwnd, GWL_STYLE);
    std::printf("style=0x%08lx\n", static_cast<unsigned long>(style));
    std::printf("thickframe=%d\nmaximizebox=%d\n", (style & WS_THICKFRAME) != 0, (style & WS_MAXIMIZEBOX) != 0);
    const HMENU menu = ::GetSystemMenu(hwnd, FALSE);
    std::printf("menu_size=%d\nmenu_maximize=%d\n", menu && menuOffers(menu, SC_SIZE), menu && menuOffers(menu, SC_MAXIMIZE));
    return 0;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (count == 3 && std::wstring(arguments[1]) == L"version") return version(arguments[2]);
    if (count == 3 && std::wstring(arguments[1]) == L"window") return window(arguments[2]);
    std::fprintf(stderr, "usage: probe version FILE | probe window TITLE\n");
    return 2;
}
