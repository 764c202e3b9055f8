#include "platform/launcher.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#endif

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX   // std::min and std::max, not the header's macros
#endif
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace platform {

#ifdef Q_OS_UNIX
namespace {

// Tells whenDone how a started program ended, from the event loop, without
// waiting for it: by a pidfd where the kernel has them, else by a look
// every fifth of a second.
void watchEnd(pid_t pid, std::function<void(bool)> whenDone)
{
    const auto reaped = [pid, whenDone](int options) {
        int status = 0;
        if (::waitpid(pid, &status, options) != pid) return false;
        whenDone(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return true;
    };
#ifdef SYS_pidfd_open
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        auto* notifier = new QSocketNotifier(pidfd, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, pidfd, reaped] {
            notifier->setEnabled(false);
            ::close(pidfd);
            notifier->deleteLater();
            reaped(0);
        });
        return;
    }
#endif
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, reaped] {
        if (reaped(WNOHANG)) poll->deleteLater();
    });
    poll->start(200);
}

} // namespace

// The arguments go to the program byte for byte: a folder's name need not
// be valid UTF-8.
bool ProcessLauncher::start(const std::string& program, const std::vector<std::string>& arguments,
                            std::function<void(bool endedWell)> whenDone)
{
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    watchEnd(pid, std::move(whenDone));
    return true;
}
#else
// Started on its own, as the desktop starts a program: it lives on when the
// game ends (the player's Notepad stays open), and nothing of it calls back
// into a game that is gone. Its end is seen by its handle, from the event
// loop, which the game's window outlives.
bool ProcessLauncher::start(const std::string& program, const std::vector<std::string>& arguments,
                            std::function<void(bool endedWell)> whenDone)
{
    QStringList args;
    for (const auto& a : arguments) args << QString::fromStdString(a);
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments(args);
    // Opens minimised and active.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* a) {
        a->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        a->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
    qint64 pid = 0;
    if (!process.startDetached(&pid)) return false;
    const HANDLE handle = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!handle) return true;   // running, its end unseen: as a viewer that keeps its window
    auto* ended = new QWinEventNotifier(handle, QCoreApplication::instance());
    QObject::connect(ended, &QWinEventNotifier::activated, ended, [ended, handle, whenDone] {
        ended->setEnabled(false);
        DWORD code = 1;
        const bool known = ::GetExitCodeProcess(handle, &code);
        ::CloseHandle(handle);
        ended->deleteLater();
        whenDone(known && code == 0);
    });
    return true;
}
#endif

std::string documentViewer()
{
#if defined(Q_OS_WIN)
    return "notepad";
#elif defined(Q_OS_MACOS)
    return "open";
#else
    return "xdg-open";
#endif
}


} // namespace platform
