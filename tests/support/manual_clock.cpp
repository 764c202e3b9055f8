#include "tests/support/manual_clock.h"

#include "core/timer.h"

#include <algorithm>

namespace core {

void ManualClock::start(Timer& timer, int firstMs)
{
    stop(timer);
    entries_.push_back({&timer, now_ + firstMs, timer.interval(), nextOrder_++});
}

void ManualClock::stop(Timer& timer)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

std::int64_t ManualClock::dueIn(const Timer& timer) const
{
    for (const auto& e : entries_)
        if (e.timer == &timer) return e.due - now_;
    return -1;
}

void ManualClock::advance(std::int64_t ms)
{
    const std::int64_t end = now_ + ms;
    for (;;) {
        auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == entries_.end() || next->due > end) break;
        now_ = next->due;
        // A periodic timer's next interval starts as it fires, as a real one's does.
        next->due += next->interval;
        next->order = nextOrder_++;
        Timer* timer = next->timer;
        timer->fire();
    }
    now_ = std::max(now_, end);   // a handler may have advanced the clock itself
}

} // namespace core
