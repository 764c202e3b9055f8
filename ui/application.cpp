#include "ui/application.h"

#include "ui/qt_services.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace ui {

namespace {

std::string noDisplayLine(const char* programPath)
{
    return std::string("Pairwick Game needs a graphical display and none could be reached; without a desktop, run it as: xvfb-run -a ") +
           (programPath ? programPath : "pairwick-game");
}

const char* g_programPath = nullptr;
QtMessageHandler g_previousHandler = nullptr;

// Qt gives up with a fatal message when it cannot reach the display it was
// told about; say it in one line of our own and leave with status 1.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", noDisplayLine(g_programPath).c_str());
        std::_Exit(1);
    }
    // Qt's own words on the way to that fatal message would only repeat it.
    if (context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.qpa."))) return;
    if (g_previousHandler) g_previousHandler(type, context, message);
}

#ifdef Q_OS_UNIX
// SIGTERM ends the program as closing its window does: the handler only
// wakes the event loop, which then quits in its own time.
int g_termPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_termPipe[1], &byte, 1);
}

void quitOnTerminate(QObject* owner)
{
    if (::pipe(g_termPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_termPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}
#endif

} // namespace

std::optional<std::string> Application::displayProblem(const char* programPath)
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) return noDisplayLine(programPath);
#else
    (void)programPath;
#endif
    return std::nullopt;
}

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv), services{clock, messages, launcher, random, applicationFolder(argc > 0 ? argv[0] : nullptr)} {}
    QApplication app;
    QtTimerClock clock;
    QtMessagePresenter messages;
    ProcessLauncher launcher;
    SystemRandom random;
    Services services;
};

Application::Application(int& argc, char** argv)
{
    g_programPath = argc > 0 ? argv[0] : nullptr;
    g_previousHandler = qInstallMessageHandler(startupMessageHandler);
    impl_ = std::make_unique<Impl>(argc, argv);
    // Ties the window to its desktop entry: on Wayland the app_id is the
    // entry's name; on X11 the entry's StartupWMClass names the window's
    // class, which is the application's name whatever the program is called.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.pairwick.PairwickGame"));
    QCoreApplication::setApplicationName(QStringLiteral("pairwick-game"));
    qInstallMessageHandler(g_previousHandler);
#ifdef Q_OS_UNIX
    quitOnTerminate(&impl_->app);
#endif
}

Application::~Application() = default;

Services& Application::services() { return impl_->services; }

int Application::run() { return impl_->app.exec(); }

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

} // namespace ui
