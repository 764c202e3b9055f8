// Asks Windows itself what the Windows end-to-end test needs to know, and
// prints it in UTF-8, one "name=value" a line:
//   probe version FILE   the version resource, as Explorer's Properties read it
//   probe window TITLE   the style of the top-level window with that title,
//                        and whether its system menu offers Size and Maximize
//   probe controls TITLE each visible top-level window whose title begins
//                        with TITLE (an installer's page: its title ends as
//                        the page's does; the message box it shows), as
//                        window=CLASS<tab>LEFT,TOP,RIGHT,BOTTOM<tab>TITLE,
//                        and after it the controls it shows, one a line:
//                        control=CLASS<tab>LEFT,TOP,RIGHT,BOTTOM (on the
//                        screen)<tab>ENABLED<tab>CHECKED<tab>ID<tab>TEXT
//                        (ID: a message box's buttons are IDOK 1, IDCANCEL
//                        2, IDRETRY 4, IDYES 6, whatever their language)
//   probe shortcut LINK  the program a shortcut (.lnk) starts, as Explorer
//                        resolves it
//   probe registry KEY   the values of a registry key (HKLM\... or HKCU\...),
//                        strings as they are, numbers as 0x%08x; status 1
//                        and nothing if there is no such key (reg.exe would
//                        print them in the console's code page, which has
//                        no letters for most names)
//   probe locale         the user's locale and UI languages, as a program
//                        (Qt among them) asks Windows for them
//   probe screenreader TITLE  comes to the top-level window with that title
//                        as a screen reader does, through UI Automation
//                        (which Qt takes for one listening), and prints the
//                        name UI Automation gives the window
//   probe run LINE       runs the command line LINE as it stands, as cmd
//                        hands it over (an installer's /D= takes the rest of
//                        the line, unquoted), waits for it and ends with its
//                        status
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <objbase.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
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
    // The strings of the file's first language and code page, as its
    // translation table names them (the game's: US English, Unicode;
    // NSIS's: no language).
    wchar_t block[9] = L"040904B0";
    struct Translation {
        WORD language, codePage;
    }* translations = nullptr;
    if (::VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length)
        && translations && length >= sizeof(Translation))
        std::swprintf(block, 9, L"%04X%04X", translations->language, translations->codePage);
    for (const wchar_t* name : {L"ProductName", L"FileDescription", L"FileVersion", L"ProductVersion", L"LegalCopyright",
                                L"CompanyName", L"OriginalFilename"}) {
        wchar_t* value = nullptr;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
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

BOOL CALLBACK showControl(HWND control, LPARAM)
{
    if (!::IsWindowVisible(control)) return TRUE;
    wchar_t name[256] = {};
    ::GetClassNameW(control, name, 256);
    // Asked of the control itself: another process's control keeps its text
    // where GetWindowText does not look.
    std::wstring text(32768, L'\0');
    DWORD_PTR length = 0;
    ::SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                          &length);
    text.resize(std::wcslen(text.c_str()));
    for (wchar_t& c : text)
        if (c == L'\t' || c == L'\r' || c == L'\n') c = L' ';
    DWORD_PTR checked = 0;
    if (std::wstring(name) == L"Button")
        ::SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &checked);
    RECT rect{};
    ::GetWindowRect(control, &rect);
    std::printf("control=%s\t%ld,%ld,%ld,%ld\t%d\t%d\t%d\t%s\n", utf8(name).c_str(), rect.left, rect.top, rect.right,
                rect.bottom, ::IsWindowEnabled(control) ? 1 : 0, checked == BST_CHECKED ? 1 : 0, ::GetDlgCtrlID(control),
                utf8(text).c_str());
    return TRUE;
}

// Every visible top-level window whose title begins with the title asked
// for: an installer's page and the message box it shows share its title.
BOOL CALLBACK showTitled(HWND window, LPARAM context)
{
    const std::wstring& wanted = *reinterpret_cast<const std::wstring*>(context);
    std::wstring title(1024, L'\0');
    title.resize(static_cast<std::size_t>(::GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    if (::IsWindowVisible(window) && title.starts_with(wanted)) {
        wchar_t name[256] = {};
        ::GetClassNameW(window, name, 256);
        RECT rect{};
        ::GetWindowRect(window, &rect);
        std::printf("window=%s\t%ld,%ld,%ld,%ld\t%s\n", utf8(name).c_str(), rect.left, rect.top, rect.right, rect.bottom,
                    utf8(title).c_str());
        ::EnumChildWindows(window, showControl, 0);
    }
    return TRUE;
}

int controls(const std::wstring& title)
{
    ::EnumWindows(showTitled, reinterpret_cast<LPARAM>(&title));
    return 0;
}

int shortcut(const std::wstring& link)
{
    if (FAILED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    IShellLinkW* shell = nullptr;
    IPersistFile* file = nullptr;
    int status = 1;
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(&shell)))
        && SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))
        && SUCCEEDED(file->Load(link.c_str(), STGM_READ))) {
        // The item list, as Explorer starts it: the link's path string
        // may be kept in the ANSI code page too, with "?" for what it lacks.
        PIDLIST_ABSOLUTE items = nullptr;
        std::wstring target(32768, L'\0');
        if (SUCCEEDED(shell->GetIDList(&items)) && items && ::SHGetPathFromIDListEx(items, target.data(),
                                                                                     static_cast<DWORD>(target.size()), GPFIDL_DEFAULT)) {
            target.resize(std::wcslen(target.c_str()));
            std::printf("target=%s\n", utf8(target).c_str());
            status = 0;
        }
        ::CoTaskMemFree(items);
    } else {
        std::printf("error=no shortcut\n");
    }
    if (file) file->Release();
    if (shell) shell->Release();
    ::CoUninitialize();
    return status;
}

int registry(const std::wstring& key)
{
    const std::size_t slash = key.find(L'\\');
    const std::wstring root = key.substr(0, slash);
    const HKEY top = root == L"HKLM" ? HKEY_LOCAL_MACHINE : root == L"HKCU" ? HKEY_CURRENT_USER : nullptr;
    HKEY opened = nullptr;
    if (!top || slash == std::wstring::npos
        || ::RegOpenKeyExW(top, key.substr(slash + 1).c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS)
        return 1;
    for (DWORD index = 0;; ++index) {
        std::wstring name(16384, L'\0');
        DWORD nameLength = static_cast<DWORD>(name.size());
        std::vector<BYTE> data(65536);
        DWORD dataLength = static_cast<DWORD>(data.size());
        DWORD type = 0;
        if (::RegEnumValueW(opened, index, name.data(), &nameLength, nullptr, &type, data.data(), &dataLength)
            != ERROR_SUCCESS)
            break;
        name.resize(nameLength);
        if (type == REG_SZ || type == REG_EXPAND_SZ) {
            std::wstring value(reinterpret_cast<const wchar_t*>(data.data()), dataLength / sizeof(wchar_t));
            value.resize(std::wcslen(value.c_str()));
            std::printf("%s=%s\n", utf8(name).c_str(), utf8(value).c_str());
        } else if (type == REG_DWORD && dataLength == sizeof(DWORD)) {
            DWORD value = 0;
            std::memcpy(&value, data.data(), sizeof value);
            std::printf("%s=0x%08lx\n", utf8(name).c_str(), static_cast<unsigned long>(value));
        }
    }
    ::RegCloseKey(opened);
    return 0;
}

int locale()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH)) std::printf("user_locale=%s\n", utf8(name).c_str());
    std::printf("ui_language=0x%04x\n", static_cast<unsigned>(::GetUserDefaultUILanguage()));
    ULONG count = 0;
    ULONG size = 0;
    if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size)) {
        std::wstring languages(size, L'\0');
        if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, languages.data(), &size)) {
            std::wstring joined;
            for (const wchar_t* at = languages.c_str(); *at; at += std::wcslen(at) + 1)
                joined += (joined.empty() ? L"" : L",") + std::wstring(at);
            std::printf("ui_languages=%s\n", utf8(joined).c_str());
        }
    }
    return 0;
}

// UI Automation's client calls, which mingw-w64's headers do not declare:
// a node is a handle, a property an id, its value a VARIANT.
using UiaNode = void*;
constexpr LPARAM kUiaRootObjectId = -25;
constexpr int kUiaNamePropertyId = 30005;

template <typename Function>
Function uiaCall(const char* name)
{
    static const HMODULE uia = ::LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(uia ? ::GetProcAddress(uia, name) : nullptr));
}

int screenReader(const std::wstring& title)
{
    const HWND hwnd = ::FindWindowW(nullptr, title.c_str());
    if (!hwnd) {
        std::printf("error=no window\n");
        return 1;
    }
    // A UI Automation client's first question to a window, as Windows hands
    // it over: Qt answers it with the window's provider.
    DWORD_PTR provider = 0;
    ::SendMessageTimeoutW(hwnd, WM_GETOBJECT, 0, kUiaRootObjectId, SMTO_ABORTIFHUNG, 5000, &provider);
    std::printf("provider=%d\n", provider != 0);
    const auto fromHandle = uiaCall<HRESULT(WINAPI*)(HWND, UiaNode*)>("UiaNodeFromHandle");
    const auto property = uiaCall<HRESULT(WINAPI*)(UiaNode, int, VARIANT*)>("UiaGetPropertyValue");
    const auto release = uiaCall<BOOL(WINAPI*)(UiaNode)>("UiaNodeRelease");
    UiaNode node = nullptr;
    if (fromHandle && property && release && SUCCEEDED(fromHandle(hwnd, &node)) && node) {
        VARIANT name;
        ::VariantInit(&name);
        if (SUCCEEDED(property(node, kUiaNamePropertyId, &name)) && name.vt == VT_BSTR)
            std::printf("name=%s\n", utf8(name.bstrVal).c_str());
        ::VariantClear(&name);
        release(node);
    }
    return 0;
}

int run(std::wstring line)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("error=not started (%lu)\n", static_cast<unsigned long>(::GetLastError()));
        return 255;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 255;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (count == 3 && std::wstring(arguments[1]) == L"version") return version(arguments[2]);
    if (count == 3 && std::wstring(arguments[1]) == L"window") return window(arguments[2]);
    if (count == 3 && std::wstring(arguments[1]) == L"controls") return controls(arguments[2]);
    if (count == 3 && std::wstring(arguments[1]) == L"shortcut") return shortcut(arguments[2]);
    if (count == 2 && std::wstring(arguments[1]) == L"locale") return locale();
    if (count == 3 && std::wstring(arguments[1]) == L"registry") return registry(arguments[2]);
    if (count == 3 && std::wstring(arguments[1]) == L"screenreader") return screenReader(arguments[2]);
    if (count == 3 && std::wstring(arguments[1]) == L"run") return run(arguments[2]);
    std::fprintf(stderr, "usage: probe version FILE | window TITLE | controls TITLE | shortcut LINK | registry KEY | locale"
                         " | screenreader TITLE | run LINE\n");
    return 2;
}
