// What the program's start asks of the platform besides the toolkit: a
// check for a display, Qt's start-up messages held back (and one line of
// our own when no platform plugin starts), fontconfig started as it starts
// itself, and SIGTERM taken as closing the window.
#pragma once

#include <optional>
#include <string>

class QObject;

namespace platform {

// Why no window can be opened here (no display), or nothing when one can.
std::optional<std::string> displayProblem(const char* programPath);

// From here until releaseStartupMessages(), what Qt says waits; should no
// platform plugin start, the program says why in one line and ends with
// status 1.
void holdStartupMessages(const char* programPath);
// What Qt said meanwhile is said now.
void releaseStartupMessages();

// On Linux, before Qt first uses a font: fontconfig started as it starts
// itself, less the reading of its template catalogue. Elsewhere nothing.
void startFontconfig();

// SIGTERM ends the program as closing its window does: the event loop quits
// in its own time. The owner is the application object.
void quitOnTerminate(QObject* owner);

} // namespace platform
