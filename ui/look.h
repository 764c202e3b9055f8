// The look of the game's controls.
#pragma once

namespace ui {

// Fusion, with access keys always underlined and buttons painted flat in
// their own back colour with a classic bevel.
void installLook();

} // namespace ui
