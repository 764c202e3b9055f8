// What the game needs of the machine besides its window: a clock for its
// timers, modal message boxes, a program launcher, a window for the help
// text, a random source, its texts in the player's language and the
// program's folder. The real program gets
// the toolkit's; tests swap in their own to advance time by hand and to
// record boxes, launches and the help window.
#pragma once

#include "core/text.h"

#include <functional>
#include <string>
#include <vector>

namespace core {

class Timer;

class TimerClock {
public:
    virtual ~TimerClock() = default;
    // Start a timer that is not running: it first fires firstMs from now,
    // then once every interval of its own.
    virtual void start(Timer& timer, int firstMs) = 0;
    // The timer never fires again until started anew.
    virtual void stop(Timer& timer) = 0;
    // Milliseconds until a running timer fires next.
    virtual int remaining(const Timer& timer) const = 0;
};

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // Modal: returns when the player has closed the box.
    virtual void show(const std::string& title, const std::string& text) = 0;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program with these arguments, each passed as it is (no shell),
    // without waiting. False when it could not be started; otherwise
    // whenDone is told later, from the event loop, whether it ended well
    // (exit status 0).
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                       std::function<void(bool endedWell)> whenDone) = 0;
};

// A window of the game's own that shows a text, read only, beside the game:
// it takes nothing from the game and is closed by the player.
class TextWindow {
public:
    virtual ~TextWindow() = default;
    virtual void show(const std::string& title, const std::string& text) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // Uniform in [0, 1).
    virtual float next() = 0;
};

struct Services {
    TimerClock& clock;
    MessagePresenter& messages;
    Launcher& launcher;
    TextWindow& helpWindow;
    RandomSource& random;
    const Texts& texts;
    std::string programFolder;   // no trailing separator
};

} // namespace core
