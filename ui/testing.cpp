/*
 * Gives tests a control's QWidget and sets the one watcher of announcements.
 */
#include "ui/testing.h"

#include "ui/controls.h"
#include "ui/widgets.h"

namespace ui {

struct NativeAccess {
    static QWidget* widget(const Control& c) { return reinterpret_cast<QWidget*>(c.native_); }
};

QWidget* widgetOf(const Control& control) { return NativeAccess::widget(control); }

void watchAnnouncements(std::function<void(const std::string&)> watcher)
{
    // Wrapped in the lambda below, an empty watcher would look set and throw when called.
    if (!watcher) {
        announcementWatcher() = nullptr;
        return;
    }
    announcementWatcher() = [watcher](const QString& text) { watcher(text.toStdString()); };
}

} // namespace ui
