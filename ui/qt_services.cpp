#include "ui/qt_services.h"

#include "base/files.h"
#include "ui/timer.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <chrono>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace ui {

QtTimerClock::QtTimerClock() = default;
QtTimerClock::~QtTimerClock() = default;

void QtTimerClock::start(Timer& timer, int firstMs)
{
    auto& slot = timers_[&timer];
    if (!slot) {
        slot = std::make_unique<QTimer>();
        // The game clock counts seconds: a coarse timer may fire 5 % early.
        slot->setTimerType(Qt::PreciseTimer);
        QTimer* qt = slot.get();
        QObject::connect(qt, &QTimer::timeout, [&timer, qt] {
            // After a first interval of another length, its own from now on.
            if (qt->interval() != timer.interval()) qt->setInterval(timer.interval());
            timer.fire();
        });
    }
    slot->start(firstMs);
}

void QtTimerClock::stop(Timer& timer)
{
    if (auto it = timers_.find(&timer); it != timers_.end()) it->second->stop();
}

int QtTimerClock::remaining(const Timer& timer) const
{
    const auto it = timers_.find(const_cast<Timer*>(&timer));
    return it == timers_.end() ? 0 : std::max(0, it->second->remainingTime());
}

void QtMessagePresenter::show(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // One OK button with no icon on it, whatever the style would add.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
    // The text can be selected and copied, a folder's path among it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

#ifdef Q_OS_UNIX
// The arguments go to the program byte for byte: a folder's name need not
// be valid UTF-8. Programs started earlier are reaped here, so none is
// left a zombie for longer than until the next start.
bool ProcessLauncher::start(const std::string& program, const std::vector<std::string>& arguments)
{
    std::erase_if(started_, [](long pid) { return ::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) != 0; });
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    started_.push_back(pid);
    return true;
}
#else
bool ProcessLauncher::start(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList args;
    for (const auto& a : arguments) args << QString::fromStdString(a);
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments(args);
#ifdef Q_OS_WIN
    // Opens minimised and active.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* a) {
        a->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        a->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    return process.startDetached();
}
#endif

void SystemRandom::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Two games started within one clock tick still get different boards.
    engine_.seed(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32) ^ (++seeds_ * 0x9E3779B9u));
}

float SystemRandom::next()
{
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

std::string applicationFolder(const char* argv0)
{
#ifdef Q_OS_LINUX
    return base::programFolder(argv0);
#else
    (void)argv0;
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
#endif
}

} // namespace ui
