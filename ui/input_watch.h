// Which of its hands the player is using: the keyboard or the mouse.
#pragma once

namespace ui {

// Whether the player's last press was of a key rather than of a mouse
// button, told from every event the application gets once installed.
void installInputWatch();
bool keyboardInUse();

} // namespace ui
