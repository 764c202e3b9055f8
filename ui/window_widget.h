// The game's one window, as the toolkit has it.
#pragma once

#include <QWidget>

namespace ui {

// The window: closing it, by Exit or its close box, ends the program.
class WindowWidget : public QWidget {
public:
    WindowWidget();
protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace ui
