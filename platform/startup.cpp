#include "platform/startup.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

#ifdef PAIRWICK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

namespace {

CannotStart g_cannotStart;
QtMessageHandler g_previousHandler = nullptr;
QString g_plugin;        // the platform plugin Qt could not load, as Qt names it
QString g_display;       // the display the X11 plugin could not reach, or the Wayland one nothing answered at
std::vector<std::pair<QtMsgType, QString>> g_held;

QString quoted(const QString& message, const QString& after)
{
    const int at = message.indexOf(after);
    if (at < 0) return {};
    const int from = message.indexOf(QLatin1Char('"'), at + after.size());
    const int to = from < 0 ? -1 : message.indexOf(QLatin1Char('"'), from + 1);
    return to < 0 ? QString() : message.mid(from + 1, to - from - 1);
}

// Qt gives up with a fatal message when no platform plugin starts; say in
// one line of our own which one and why, and leave with status 1.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const std::string line = g_cannotStart(g_plugin.toStdString(), g_display.toStdString());
        std::fprintf(stderr, "%s\n", line.c_str());
        std::_Exit(1);
    }
    // The Wayland plugin finds nothing at WAYLAND_DISPLAY: no compositor
    // answered there (Qt then says only that the plugin could not load).
    if (message.startsWith(QLatin1String("Failed to create wl_display"))) {
        const QString named = qEnvironmentVariable("WAYLAND_DISPLAY");
        g_display = named.isEmpty() ? QStringLiteral("wayland-0") : named;   // Qt's own choice when none is named
        return;
    }
    // Qt's own words on the way to that fatal message: kept for our line.
    if (context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.qpa."))) {
        if (const QString plugin = quoted(message, QStringLiteral("platform plugin")); !plugin.isEmpty()) g_plugin = plugin;
        if (message.startsWith(QLatin1String("could not connect to display")))
            g_display = message.mid(int(qstrlen("could not connect to display"))).trimmed();
        return;
    }
    // Anything else Qt says while starting waits: a start that fails says
    // only its one line, a start that works says it afterwards.
    g_held.push_back({type, message});
}

} // namespace

void holdStartupMessages(CannotStart cannotStart)
{
    g_cannotStart = std::move(cannotStart);
    g_previousHandler = qInstallMessageHandler(startupMessageHandler);
}

void releaseStartupMessages()
{
    qInstallMessageHandler(g_previousHandler);
    for (const auto& [type, message] : g_held) qt_message_output(type, QMessageLogContext(), message);
    g_held.clear();
}

#ifdef Q_OS_UNIX
namespace {

// SIGTERM ends the program as closing its window does: the handler only
// wakes the event loop, which then quits in its own time.
int g_termPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_termPipe[1], &byte, 1);
}

} // namespace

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
#else
void quitOnTerminate(QObject*) {}
#endif

bool noDisplay()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return !set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

#ifdef PAIRWICK_FONTCONFIG
// Fontconfig, left to start itself when Qt first asks for a font, reads the
// player's configuration (FONTCONFIG_FILE, FONTCONFIG_PATH or the system's
// fonts.conf, with everything it includes), and then, in version 2.14, the
// files of its template catalogue (conf.avail) that the configuration did
// not load: some twenty files read for listing configurations only, none of
// their rules applied. So the game starts it as it starts itself, less that
// catalogue, and makes that configuration fontconfig's own before Qt first
// uses a font: the same fonts, rules and caches. Wherever the two starts
// could differ, fontconfig starts itself as ever:
// - a version other than 2.14, whose start has not been compared here;
// - FC_DEBUG set: only fontconfig's own start reads it and says what it loads;
// - a configuration that does not load, or names no cache folder: fontconfig
//   then starts from a fallback of its own, or adds cache folders of its own.
// What fontconfig says as it reads the configuration is held back and said
// once: by this start if it is kept, by fontconfig's own if not.
void startFontconfig()
{
    const int version = FcGetVersion();
    if (version < 21400 || version >= 21500 || std::getenv("FC_DEBUG")) return;
    std::fflush(stderr);
    const int savedStderr = ::dup(STDERR_FILENO);
    std::FILE* said = savedStderr < 0 ? nullptr : std::tmpfile();
    if (said) ::dup2(::fileno(said), STDERR_FILENO);
    FcConfig* config = FcConfigCreate();
    bool started = false;
    if (config && FcConfigParseAndLoad(config, nullptr, FcTrue)) {
        FcStrList* caches = FcConfigGetCacheDirs(config);
        const bool cached = caches && FcStrListNext(caches);
        if (caches) FcStrListDone(caches);
        started = cached && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    }
    if (config) FcConfigDestroy(config);   // fontconfig holds its own reference to the current one
    if (said) {
        std::fflush(stderr);
        ::dup2(savedStderr, STDERR_FILENO);
        if (started) {
            std::rewind(said);
            char chunk[4096];
            for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, said)) > 0;) std::fwrite(chunk, 1, n, stderr);
        }
        std::fclose(said);
    }
    if (savedStderr >= 0) ::close(savedStderr);
}
#else
void startFontconfig() {}
#endif

} // namespace platform
