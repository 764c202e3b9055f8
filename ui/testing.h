// For tests only, never for the game: the toolkit's widget behind a control,
// to look at its pixels and to send it input.
#pragma once

class QWidget;

namespace ui {

class Control;

QWidget* widgetOf(const Control& control);

} // namespace ui
