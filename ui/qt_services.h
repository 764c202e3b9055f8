// The real clock, message boxes and help window.
#pragma once

#include "core/services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QTimer;
class QWidget;

namespace ui {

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

class QtMessagePresenter : public core::MessagePresenter {
public:
    void show(const std::string& title, const std::string& text) override;
};

// The help text in a plain window of its own: read only, in a fixed font,
// scrolled as needed, closed by its close box, Escape or its Close button.
class QtTextWindow : public core::TextWindow {
public:
    QtTextWindow();
    ~QtTextWindow() override;
    void show(const std::string& title, const std::string& text) override;
private:
    std::unique_ptr<QWidget> window_;
};

} // namespace ui
