// The real clock, message boxes, launcher and random source.
#pragma once

#include "ui/services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

class QTimer;
class QWidget;

namespace ui {

class QtTimerClock : public TimerClock {
public:
    QtTimerClock();
    ~QtTimerClock() override;
    void start(Timer& timer, int firstMs) override;
    void stop(Timer& timer) override;
    int remaining(const Timer& timer) const override;
private:
    std::unordered_map<Timer*, std::unique_ptr<QTimer>> timers_;
};

class QtMessagePresenter : public MessagePresenter {
public:
    void show(const std::string& title, const std::string& text) override;
};

class ProcessLauncher : public Launcher {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               std::function<void(bool endedWell)> whenDone) override;
};

// The help text in a plain window of its own: read only, in a fixed font,
// scrolled as needed, closed by its close box, Escape or its Close button.
class QtTextWindow : public TextWindow {
public:
    QtTextWindow();
    ~QtTextWindow() override;
    void show(const std::string& title, const std::string& text) override;
private:
    std::unique_ptr<QWidget> window_;
};

class SystemRandom : public RandomSource {
public:
    void seedFromClock() override;
    float next() override;
private:
    std::mt19937 engine_;
    std::uint32_t seeds_ = 0;
};

} // namespace ui
