/*
 * Leaves the timing to the clock, which calls back through fire().
 */
#include "ui/timer.h"

#include "ui/services.h"

namespace ui {

Timer::Timer(TimerClock& clock, std::string name, int intervalMs)
    : clock_(clock), name_(std::move(name)), intervalMs_(intervalMs) {}

Timer::~Timer()
{
    // A running timer must be stopped at the clock before its address goes stale.
    if (enabled_) clock_.stop(*this);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) clock_.start(*this, intervalMs_);
    else clock_.stop(*this);
}

void Timer::fire()
{
    if (!enabled_) return;
    if (onTimer) onTimer();
}

} // namespace ui
