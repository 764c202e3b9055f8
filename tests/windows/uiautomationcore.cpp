// A stand-in for Windows' UIAutomationCore.dll, for the Windows end-to-end
// test: it has the two calls the game makes to tell a screen reader of an
// announcement, UiaHostProviderFromHwnd and UiaRaiseNotificationEvent (which
// Wine's own has not), and writes down each call into uia-calls.txt beside
// itself, one a line, in UTF-8:
//   host WINDOW'S TITLE                 a provider handed out for that window
//   notification KIND PROCESSING PROVIDER BSTR TEXT<tab>ACTIVITY
//       PROVIDER: "handed" if it is one this file handed out and that is
//       still held, else "other"; BSTR: "bstr" if both strings are BSTRs
//       (their length before them), else "plain"
//   released                            a provider handed out let go of
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <oleauto.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

std::string utf8(const std::wstring& text)
{
    const std::u8string bytes = std::filesystem::path(text).u8string();
    return std::string(bytes.begin(), bytes.end());
}

void record(const std::string& line)
{
    HMODULE self = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&record), &self);
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size())));
    std::ofstream(std::filesystem::path(path).parent_path() / L"uia-calls.txt", std::ios::binary | std::ios::app)
        << line << '\n';
}

class Provider;
std::set<const Provider*> g_held;

// Only what a caller may do with an IRawElementProviderSimple it is handed
// and raises events with: hold it and let it go.
class Provider final : public IUnknown {
public:
    Provider() { g_held.insert(this); }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (!::IsEqualIID(id, IID_IUnknown)) return E_NOINTERFACE;
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --count_;
        if (left == 0) {
            g_held.erase(this);
            record("released");
            delete this;
        }
        return left;
    }

private:
    ~Provider() = default;
    ULONG count_ = 1;
};

bool isBstr(BSTR text) { return text && ::SysStringLen(text) == std::wcslen(text); }

} // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IUnknown** provider)
{
    if (!provider) return E_INVALIDARG;
    std::wstring title(1024, L'\0');
    title.resize(static_cast<std::size_t>(::GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    record("host " + utf8(title));
    *provider = new Provider;
    return S_OK;
}

extern "C" __declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IUnknown* provider, int kind, int processing,
                                                                         BSTR text, BSTR activity)
{
    const bool handed = g_held.count(static_cast<const Provider*>(provider)) != 0;
    record("notification " + std::to_string(kind) + " " + std::to_string(processing) + " " + (handed ? "handed" : "other")
           + " " + (isBstr(text) && isBstr(activity) ? "bstr" : "plain") + " " + utf8(text ? text : L"") + "\t"
           + utf8(activity ? activity : L""));
    return S_OK;
}
