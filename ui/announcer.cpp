#include "ui/announcer.h"

#include <QAccessible>
#include <QWidget>

namespace ui {

void (*Announcer::send)(QAccessibleEvent* event) = QAccessible::updateAccessibility;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget* window) : window_(window) {}
Announcer::~Announcer() = default;

void Announcer::announce(const QString& text)
{
    QAccessibleAnnouncementEvent event(window_, text);
    send(&event);
}

#else

namespace {

// A screen reader on a busy machine falls behind, and Orca then passes over
// an event when a newer one of the same kind has come from the same object.
// So the notes are used in turn, as many as a screen reader can fall behind
// and still say every one: the prompt a game starts with, then three tries
// of up to five announcements each (the two boxes uncovered, "Guess the
// matching box.", the result and the prompt's return).
constexpr int kTriesBehind = 3;
constexpr int kAnnouncementsPerTry = 5;
constexpr int kNotes = 1 + kTriesBehind * kAnnouncementsPerTry;

} // namespace

Announcer::Announcer(QWidget* window)
{
    for (int i = 0; i < kNotes; ++i) {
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
