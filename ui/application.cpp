#include "ui/application.h"

#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/texts.h"

#include "base/files.h"
#include "platform/clock.h"
#include "platform/launcher.h"
#include "platform/startup.h"

#include <QApplication>

#include <array>
#include <string>
#include <utility>

namespace ui {

struct Application::Impl {
    // The toolkit hears nothing of the command line but the program's name:
    // the game takes no options, and Qt's own (-qwindowtitle, ...) would
    // change the window.
    Impl(int argc, char** argv, core::RandomSource& random, std::string folder)
        : toolkitArgv{argc > 0 ? argv[0] : nullptr, nullptr}, app(toolkitArgc, toolkitArgv.data()),
          services{clock, messages, launcher, helpWindow, random, texts, std::move(folder)} {}
    int toolkitArgc = 1;
    std::array<char*, 2> toolkitArgv;
    QApplication app;
    platform::QtTimerClock clock;
    QtMessagePresenter messages;
    platform::ProcessLauncher launcher;
    QtTextWindow helpWindow;
    CatalogueTexts texts;
    core::Services services;
};

Application::Application(int& argc, char** argv, core::RandomSource& random,
                         std::function<std::string(const std::string& plugin, const std::string& display)> cannotStart)
{
    platform::holdStartupMessages(std::move(cannotStart));
    // Before the application exists, Qt knows no folder on Windows or macOS.
    std::string folder = base::programFolder(argc > 0 ? argv[0] : nullptr);
    // Fontconfig is started before Qt first uses a font, which is once the
    // window is on its way: nothing before it opens or measures one.
    ui::doOnceShown(platform::startFontconfig);
    impl_ = std::make_unique<Impl>(argc, argv, random, folder);
    useToolkitCatalogue(folder);
    platform::releaseStartupMessages();
    // Ties the window to its desktop entry: on Wayland the app_id is the
    // entry's name; on X11 the entry's StartupWMClass names the window's
    // class, which is the application's name whatever the program is called.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.pairwick.PairwickGame"));
    QCoreApplication::setApplicationName(QStringLiteral("pairwick-game"));
    platform::quitOnTerminate(&impl_->app);
}

Application::~Application() = default;

core::Services& Application::services() { return impl_->services; }

int Application::run() { return impl_->app.exec(); }

} // namespace ui
