// What a screen reader hears of the widgets of our own: a picture box that
// takes clicks is a button that says what it shows; a face is a graphic;
// a frame groups the controls in it. And the announcements: texts that a
// screen reader speaks as they come, wherever the focus is.
#include "ui/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {

namespace {

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureWidget* w) : QAccessibleWidget(w) {}

    // Asked each time: the Click event may come after the first question.
    QAccessible::Role role() const override
    {
        return static_cast<const PictureWidget*>(widget())->clicked ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description) return QAccessibleWidget::text(t);
        const auto* box = static_cast<const PictureWidget*>(widget());
        if (!box->clicked) return box->spokenContents;
        if (box->isHidden()) return QStringLiteral("taken off");
        return box->spokenContents.isEmpty() ? QStringLiteral("covered") : QStringLiteral("shows ") + box->spokenContents;
    }

    // A box that takes clicks can be pressed, as Space presses it.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->keyed) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && box()->keyed && box()->isVisible()) box()->keyed(BoxKey::Press);
        else QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() && box()->keyed ? QStringList{QStringLiteral("Space")}
                                                     : QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    PictureWidget* box() const { return static_cast<PictureWidget*>(widget()); }
};

// An announcement is a notification that shows: screen readers speak it
// at once. (A change of a label's name, or of the focused box's
// description, is not spoken by them.) The window keeps several and uses
// them in turn. A screen reader on a busy machine falls behind, and Orca
// then passes over an event when a newer one of the same kind has come from
// the same object: with sixteen, it can be three tries behind (up to five
// announcements a try) and still speak every one.
class AnnouncementWidget : public QWidget {
public:
    using QWidget::QWidget;
};
constexpr int kAnnouncers = 16;

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* note = dynamic_cast<AnnouncementWidget*>(object)) return new QAccessibleWidget(note, QAccessible::Notification);
    if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new PictureAccessible(picture);
    if (auto* frame = dynamic_cast<FrameWidget*>(object)) return new QAccessibleWidget(frame, QAccessible::Grouping);
    if (auto* window = dynamic_cast<WindowWidget*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void addAnnouncers(QWidget* window)
{
    for (int i = 0; i < kAnnouncers; ++i) {
        // Nothing to see or click: it takes no room and no input.
        auto* note = new AnnouncementWidget(window);
        note->setGeometry(0, 0, 0, 0);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setFocusPolicy(Qt::NoFocus);
        // A screen reader that was already listening asked for its
        // interface while it was still being made, as a plain widget.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(note);
            made && made->role() != QAccessible::Notification)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

std::function<void(const QString&)>& announcementWatcher()
{
    static std::function<void(const QString&)> watcher;
    return watcher;
}

void announce(QWidget* in, const QString& text)
{
    if (announcementWatcher()) announcementWatcher()(text);
    QWidget* window = in->window();
    // Told apart by their type: having no meta-object of their own, they
    // would all match a search for the type by Qt's means.
    QList<AnnouncementWidget*> notes;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* note = dynamic_cast<AnnouncementWidget*>(child)) notes << note;
    if (notes.isEmpty()) return;
    const int next = window->property("nextAnnouncer").toInt() % notes.size();
    window->setProperty("nextAnnouncer", next + 1);
    AnnouncementWidget* note = notes[next];
    note->setAccessibleName(text);
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void installAccessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace ui
