// The game's push buttons.
#pragma once

#include <QPushButton>

namespace ui {

// A push button whose access key clicks it at once, every time it is
// pressed, rather than after the toolkit's animated press; Enter clicks it
// when it has the focus, as Space does.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(QWidget* parent);
protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace ui
