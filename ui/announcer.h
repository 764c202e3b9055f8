// Texts that a screen reader speaks as they come, wherever the focus is:
// the message line, and what a box shows when a keyboard player uncovers it.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QAccessibleEvent;

namespace ui {

// Made only while a screen reader listens. Qt 6.8 sends announcements
// itself; before it, a notification that shows is what screen readers speak
// at once (they say nothing of a label's new name, or of the focused box's
// new description), and this class can go once the game needs Qt 6.8. On
// Windows each announcement goes to UI Automation as a notification too,
// which NVDA and Narrator speak: Qt 6.4 hands them nothing of it.
class Announcer {
public:
    // behind: how many announcements a screen reader may fall behind by and
    // still say every one.
    Announcer(QWidget* window, int behind);
    ~Announcer();
    void announce(const QString& text);

    // What hands each announcement to the screen reader, and each box's new
    // description (ui/picture_widget.cpp). A test listens in its place: the
    // offscreen platform has no screen reader to hear either.
    static void (*send)(QAccessibleEvent* event);

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget* window_;
#else
    std::vector<QWidget*> notes_;   // the window's children
    std::size_t next_ = 0;
#endif
};

// The notification an announcement shows in, spoken as one.
class NoteWidget : public QWidget {
public:
    using QWidget::QWidget;
};

} // namespace ui
