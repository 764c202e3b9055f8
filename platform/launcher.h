// Starting another program without waiting for it, and hearing, from the
// event loop, how it ended.
#pragma once

#include "core/services.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class ProcessLauncher : public core::Launcher {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               std::function<void(bool endedWell)> whenDone) override;
};

// The program that shows a text file to the player on this platform.
std::string documentViewer();

} // namespace platform
