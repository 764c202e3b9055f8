#include "ui/testing.h"

#include "ui/controls.h"

namespace ui {

struct NativeAccess {
    static QWidget* widget(const Control& c) { return reinterpret_cast<QWidget*>(c.native_); }
};

QWidget* widgetOf(const Control& control) { return NativeAccess::widget(control); }

} // namespace ui
