// What the program's start asks of the platform besides the toolkit: a
// check for a display, Qt's start-up messages held back (and one line of
// our own when no platform plugin starts), fontconfig started as it starts
// itself, and SIGTERM taken as closing the window.
#pragma once

#include <functional>
#include <string>

class QObject;

namespace platform {

// No window can be opened here: no display is named, on a system that
// needs one.
bool noDisplay();

// The one line the program says when no Qt platform plugin starts, from the
// plugin Qt could not load and the display it could not reach (either may
// be empty).
using CannotStart = std::function<std::string(const std::string& plugin, const std::string& display)>;

// From here until releaseStartupMessages(), what Qt says waits; should no
// platform plugin start, the program says the line and ends with status 1.
void holdStartupMessages(CannotStart cannotStart);
// What Qt said meanwhile is said now.
void releaseStartupMessages();

// On Linux, before Qt first uses a font: fontconfig started as it starts
// itself, less the reading of its template catalogue. Elsewhere nothing.
void startFontconfig();

// SIGTERM ends the program as closing its window does: the event loop quits
// in its own time. The owner is the application object.
void quitOnTerminate(QObject* owner);

} // namespace platform
