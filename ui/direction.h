#pragma once

#include <QRect>
#include <Qt>

#include <string>

class QWidget;

namespace ui {

// A right-to-left window is its left-to-right self seen in a mirror. The
// game places its controls as for left to right; each is shown at the
// mirrored place within its parent, and what leans left leans right.

// The direction of the language the game speaks, for the whole application:
// set, so that Qt's own catalogue does not turn the window halfway.
void useDirectionOf(const std::string& language);

// Where a control placed at `place` (left to right) is shown in its parent.
QRect shownPlace(const QWidget* widget, const QRect& place);

// A left or right alignment as shown: mirrored in a right-to-left window,
// whichever way the text itself runs ("0:00" runs left to right in any
// language). And back: the alignment the control was placed with.
Qt::Alignment shownAlignment(const QWidget* widget, Qt::Alignment placed);
Qt::Alignment placedAlignment(const QWidget* widget, Qt::Alignment shown);

} // namespace ui
