// The game's timers: each fires its Timer event once per interval while
// enabled, on the clock the game is given (the toolkit's, or a test's).
#pragma once

#include <functional>
#include <string>

namespace core {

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
    // Holds nest (a message box over another): the last resume counts. A
    // timer switched off or on while held keeps that word: the hold of it ends.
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
    int holds_ = 0;
    int heldMs_ = -1;   // the time it had left, while held from running
};

} // namespace core
