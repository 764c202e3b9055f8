// For tests only, never for the game: the toolkit's widget behind a control,
// to look at its pixels and to send it input, and the announcements.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace ui {

class Control;

QWidget* widgetOf(const Control& control);

// Hears every announcement made to screen readers, as it is made (the
// offscreen platform has no screen reader to hear them); empty to stop.
void watchAnnouncements(std::function<void(const std::string&)> watcher);

} // namespace ui
