#include "ui/announcer.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>

namespace ui {

void (*Announcer::send)(QAccessibleEvent* event) = QAccessible::updateAccessibility;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget* window, int) : window_(window) {}
Announcer::~Announcer() = default;

void Announcer::announce(const QString& text)
{
    QAccessibleAnnouncementEvent event(window_, text);
    send(&event);
}

#else

// A screen reader on a busy machine falls behind, and Orca then passes over
// an event when a newer one of the same kind has come from the same object.
// So the notes are used in turn, one for each announcement a screen reader
// may fall behind by.
Announcer::Announcer(QWidget* window, int behind)
{
    for (int i = 0; i < std::max(1, behind); ++i) {
        // Given its parent once it is whole: a screen reader told of it while
        // it is still being made would take it for a plain widget.
        auto* note = new NoteWidget;
        note->setParent(window);
        // Nothing to see or click: it takes no room and no input.
        note->setGeometry(0, 0, 0, 0);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setFocusPolicy(Qt::NoFocus);
        note->show();   // on show with the window, as it may be made after the window is
        notes_.push_back(note);
    }
}

Announcer::~Announcer() = default;

void Announcer::announce(const QString& text)
{
    QWidget* note = notes_[next_];
    next_ = (next_ + 1) % notes_.size();
    note->setAccessibleName(text);
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    send(&shown);
}

#endif

} // namespace ui
