// Program start on the toolkit's side: the application object with the
// real clock, message boxes, launcher and help window, and its event loop.
#pragma once

#include "core/services.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

class Application {
public:
    // The services it hands the game draw on the game's own random source;
    // should Qt find no platform to start on, the program says the game's
    // line for it and ends with status 1.
    Application(int& argc, char** argv, core::RandomSource& random,
                std::function<std::string(const std::string& plugin, const std::string& display)> cannotStart);
    ~Application();
    core::Services& services();
    // Serves events until the window is closed; the program's exit status.
    int run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace ui
