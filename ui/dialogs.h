// The services that are windows: the game's message boxes and its help
// window.
#pragma once

#include "core/services.h"

#include <memory>

class QWidget;

namespace ui {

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
