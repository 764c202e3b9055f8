// What a screen reader hears of the widgets of our own: a picture box that
// takes clicks is a button that says what it shows; a face is a graphic;
// a frame groups the controls in it; an announcement is a notification.
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/frame_widget.h"
#include "ui/picture_widget.h"
#include "ui/window_widget.h"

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
        return box->describe ? box->describe() : box->spokenContents;
    }

    // A box that takes clicks and keys can be pressed: the press comes as
    // the Space key, the binding a screen reader names.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && pressable() && box()->isVisible()) box()->keyed(core::Key{core::Key::Name::Space});
        else QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() && pressable() ? QStringList{QStringLiteral("Space")}
                                                     : QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    PictureWidget* box() const { return static_cast<PictureWidget*>(widget()); }
    bool pressable() const { return box()->clicked && box()->keyed; }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* note = dynamic_cast<NoteWidget*>(object)) return new QAccessibleWidget(note, QAccessible::Notification);
    if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new PictureAccessible(picture);
    if (auto* frame = dynamic_cast<FrameWidget*>(object)) return new QAccessibleWidget(frame, QAccessible::Grouping);
    if (auto* window = dynamic_cast<WindowWidget*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace ui
