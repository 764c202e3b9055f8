#include "ui/announcer.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>

#if defined(Q_OS_WIN) && QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#ifndef NOMINMAX
#define NOMINMAX   // std::max, not the header's macro
#endif
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>
#endif

namespace ui {

void (*Announcer::send)(QAccessibleEvent* event) = QAccessible::updateAccessibility;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget* window, int) : window_(window) {}
Announcer::~Announcer() = default;

void Announcer::announce(const QString& text)
{
    QAccessibleAnnouncementEvent event(window_, text);
    send(&event);
}

#else

#ifdef Q_OS_WIN
namespace {

// UI Automation's notifications, which NVDA and Narrator speak as they come
// wherever the focus is: Qt 6.4's bridge to UI Automation forwards the focus,
// names, states, values and texts, but neither a note shown nor an
// announcement. UiaRaiseNotificationEvent came with Windows 10 1709, and
// Wine 8 has none, so it is looked for as the game runs: without it the
// announcements go to the notes alone. The DLLs come from Windows' own
// folder, where Qt takes UI Automation from too.
class WindowsNotifications {
public:
    static const WindowsNotifications& instance()
    {
        static const WindowsNotifications notifications;
        return notifications;
    }

    void raise(QWidget* window, const QString& text) const
    {
        if (!raiseNotification_) return;
        IUnknown* provider = nullptr;   // the window's IRawElementProviderSimple
        if (FAILED(hostProvider_(reinterpret_cast<HWND>(window->winId()), &provider)) || !provider) return;
        const BSTR display = allocString_(reinterpret_cast<const OLECHAR*>(text.utf16()));
        const BSTR activity = allocString_(L"PairwickGame.Announcement");
        if (display && activity) raiseNotification_(provider, kActionCompleted, kImportantAll, display, activity);
        freeString_(activity);   // SysFreeString takes a null one too
        freeString_(display);
        provider->Release();
    }

private:
    // NotificationKind_ActionCompleted and NotificationProcessing_ImportantAll
    // (UIAutomationCoreApi.h, which mingw-w64's headers do not have): what a
    // command did, said in full, none dropped for a newer one.
    static constexpr int kActionCompleted = 2;
    static constexpr int kImportantAll = 0;

    WindowsNotifications()
    {
        const HMODULE uia = ::LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        const HMODULE automation = ::LoadLibraryExW(L"OleAut32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!uia || !automation) return;
        find(uia, "UiaHostProviderFromHwnd", hostProvider_);
        find(automation, "SysAllocString", allocString_);
        find(automation, "SysFreeString", freeString_);
        if (hostProvider_ && allocString_ && freeString_) find(uia, "UiaRaiseNotificationEvent", raiseNotification_);
        if (!raiseNotification_)
            qWarning("Pairwick Game: this Windows has no UI Automation notifications (UiaRaiseNotificationEvent): "
                     "a screen reader hears the focus, but not the game's announcements");
    }

    template <typename Function>
    static void find(HMODULE module, const char* name, Function& function)
    {
        // Through void(*)(), which a function pointer of any type may be
        // cast from and to.
        function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
    }

    HRESULT(WINAPI* hostProvider_)(HWND, IUnknown**) = nullptr;
    HRESULT(WINAPI* raiseNotification_)(IUnknown*, int, int, BSTR, BSTR) = nullptr;
    BSTR(WINAPI* allocString_)(const OLECHAR*) = nullptr;
    void(WINAPI* freeString_)(BSTR) = nullptr;
};

} // namespace
#endif

// A screen reader on a busy machine falls behind, and Orca then passes over
// an event when a newer one of the same kind has come from the same object.
// So the notes are used in turn, one for each announcement a screen reader
// may fall behind by.
Announcer::Announcer(QWidget* window, int behind)
{
    for (int i = 0; i < std::max(1, behind); ++i) {
        // Given its parent once it is whole: a screen reader told of it while
        // it is still being made would take it for a plain widget.
        auto* note = new NoteWidget;
        note->setParent(window);
        // Nothing to see or click: it takes no room and no input.
        note->setGeometry(0, 0, 0, 0);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setFocusPolicy(Qt::NoFocus);
        note->show();   // on show with the window, as it may be made after the window is
        notes_.push_back(note);
    }
#ifdef Q_OS_WIN
    WindowsNotifications::instance();   // found now, and said now if not there
#endif
}

Announcer::~Announcer() = default;

void Announcer::announce(const QString& text)
{
    QWidget* note = notes_[next_];
    next_ = (next_ + 1) % notes_.size();
    note->setAccessibleName(text);
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    send(&shown);
#ifdef Q_OS_WIN
    WindowsNotifications::instance().raise(note->window(), text);
#endif
}

#endif

} // namespace ui
