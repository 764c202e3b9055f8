/*
 * Runs a switchable timer on a borrowed clock that must outlive it; nested holds save the
 * remaining time for the last resume.
 */
#include "core/timer.h"

#include "core/services.h"

namespace core {

Timer::Timer(TimerClock& clock, std::string name, int intervalMs)
    : clock_(clock), name_(std::move(name)), intervalMs_(intervalMs) {}

Timer::~Timer()
{
    if (enabled_) clock_.stop(*this);
}

void Timer::setEnabled(bool enabled)
{
    // Cleared even when the state stays the same, so a later resume cannot undo this call.
    heldMs_ = -1;
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) clock_.start(*this, intervalMs_);
    else clock_.stop(*this);
}

void Timer::hold()
{
    if (holds_++ > 0 || !enabled_) return;
    heldMs_ = clock_.remaining(*this);
    enabled_ = false;
    clock_.stop(*this);
}

void Timer::resume()
{
    // After two holds, the first resume only lowers the count to 1.
    if (holds_ == 0 || --holds_ > 0 || heldMs_ < 0) return;
    enabled_ = true;
    clock_.start(*this, heldMs_);
    heldMs_ = -1;
}

void Timer::fire()
{
    // A tick that arrives once stopped is dropped.
    if (!enabled_) return;
    if (onTimer) onTimer();
}

} // namespace core
