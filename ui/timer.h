// A timer control: fires its Timer event once per interval while enabled.
#pragma once

#include <functional>
#include <string>

namespace ui {

class TimerClock;

class Timer {
public:
    Timer(TimerClock& clock, std::string name, int intervalMs);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Enabling a running timer changes nothing; enabling a stopped one
    // starts a full interval; disabling stops it.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // Held: stopped, keeping the time it had left; resumed: goes on with it.
    void hold();
    void resume();
    int interval() const { return intervalMs_; }
    const std::string& name() const { return name_; }

    std::function<void()> onTimer;

    // Called by the clock when an interval has passed.
    void fire();

private:
    TimerClock& clock_;
    std::string name_;
    int intervalMs_;
    bool enabled_ = false;
    int heldMs_ = -1;
};

} // namespace ui
