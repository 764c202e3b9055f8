#include "ui/input_watch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

namespace {

bool g_keyboardInUse = false;

class InputWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // An access key reaches the window as a shortcut, not as a key press.
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        const bool mouse = event->type() == QEvent::MouseButtonPress;
        if ((key || mouse) && key != g_keyboardInUse) {
            g_keyboardInUse = key;
            // A face with the focus shows it, or stops showing it, at once.
            if (QWidget* focused = QApplication::focusWidget()) focused->update();
        }
        return false;
    }
};

} // namespace

void installInputWatch()
{
    static InputWatch* watch = nullptr;
    if (watch) return;
    watch = new InputWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

bool keyboardInUse() { return g_keyboardInUse; }

} // namespace ui
