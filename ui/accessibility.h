// What a screen reader hears of the widgets of our own.
#pragma once

namespace ui {

// Roles and descriptions for a screen reader, for the widgets of our own.
void installAccessibility();

} // namespace ui
