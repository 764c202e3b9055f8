// A clock that only moves when told to, for tests: advance(ms) fires the
// timers that fall due, in time order, one event at a time, each to its end.
#pragma once

#include "core/services.h"

#include <cstdint>
#include <vector>

namespace core {

class ManualClock : public TimerClock {
public:
    void start(Timer& timer, int firstMs) override;
    void stop(Timer& timer) override;
    int remaining(const Timer& timer) const override { return static_cast<int>(dueIn(timer)); }

    void advance(std::int64_t ms);
    std::int64_t now() const { return now_; }
    // Milliseconds until the timer fires next, or -1 when it is not running.
    std::int64_t dueIn(const Timer& timer) const;

private:
    struct Entry {
        Timer* timer;
        std::int64_t due;
        int interval;
        std::uint64_t order;   // ties fire in the order they were started
    };
    std::vector<Entry> entries_;
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
};

} // namespace core
