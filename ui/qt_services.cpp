#include "ui/qt_services.h"

#include "core/timer.h"

#include <QApplication>
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QTimer>

#include <algorithm>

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

namespace ui {

QtTimerClock::QtTimerClock() = default;
QtTimerClock::~QtTimerClock() = default;

void QtTimerClock::start(core::Timer& timer, int firstMs)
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

void QtTimerClock::stop(core::Timer& timer)
{
    if (auto it = timers_.find(&timer); it != timers_.end()) it->second->stop();
}

int QtTimerClock::remaining(const core::Timer& timer) const
{
    const auto it = timers_.find(const_cast<core::Timer*>(&timer));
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
bool ProcessLauncher::start(const std::string& program, const std::vector<std::string>& arguments,
                            std::function<void(bool endedWell)> whenDone)
{
    QStringList args;
    for (const auto& a : arguments) args << QString::fromStdString(a);
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(QString::fromStdString(program));
    process->setArguments(args);
#ifdef Q_OS_WIN
    // Opens minimised and active.
    process->setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* a) {
        a->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        a->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    QObject::connect(process, &QProcess::finished, process, [process, whenDone](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        whenDone(status == QProcess::NormalExit && code == 0);
    });
    process->start();
    if (!process->waitForStarted(5000)) {
        process->deleteLater();
        return false;
    }
    return true;
}
#endif

// --- The help window ---

namespace {

// The desktop's fixed font, for the help text's tables. Some desktop
// settings name a proportional one (qt6ct does when none is chosen); then
// the system's monospace face stands in, at the same size.
QFont fixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch()) return font;
    font.setFamily(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

} // namespace

QtTextWindow::QtTextWindow() = default;
QtTextWindow::~QtTextWindow() = default;

void QtTextWindow::show(const std::string& title, const std::string& text)
{
    if (!window_) {
        window_ = std::make_unique<QWidget>();
        window_->setObjectName(QStringLiteral("helpWindow"));
        auto* layout = new QVBoxLayout(window_.get());
        auto* view = new QPlainTextEdit(window_.get());
        view->setObjectName(QStringLiteral("helpText"));
        view->setReadOnly(true);
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        view->setFont(fixedFont());
        auto* close = new QPushButton(QStringLiteral("&Close"), window_.get());
        QObject::connect(close, &QPushButton::clicked, window_.get(), &QWidget::close);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_.get());
        QObject::connect(escape, &QShortcut::activated, window_.get(), &QWidget::close);
        layout->addWidget(view);
        layout->addWidget(close, 0, Qt::AlignRight);
        const QFontMetrics metrics(view->font());
        window_->resize(metrics.horizontalAdvance(QLatin1Char('x')) * 80 + 60, metrics.lineSpacing() * 30 + 80);
    }
    window_->setWindowTitle(QString::fromStdString(title));
    window_->findChild<QPlainTextEdit*>()->setPlainText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace ui
