// The clock the game's timers run on: Qt's timers, on the event loop.
#pragma once

#include "core/services.h"

#include <memory>
#include <unordered_map>

class QTimer;

namespace platform {

class QtTimerClock : public core::TimerClock {
public:
    QtTimerClock();
    ~QtTimerClock() override;
    void start(core::Timer& timer, int firstMs) override;
    void stop(core::Timer& timer) override;
    int remaining(const core::Timer& timer) const override;
private:
    std::unordered_map<core::Timer*, std::unique_ptr<QTimer>> timers_;
};

} // namespace platform
