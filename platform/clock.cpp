#include "platform/clock.h"

#include "core/timer.h"

#include <QTimer>

#include <algorithm>

namespace platform {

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

} // namespace platform
