/*
 * Takes the access key and an unmodified Enter before QPushButton sees them, and hands it
 * everything else.
 */
#include "ui/button_widget.h"

#include <QKeyEvent>

namespace ui {

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {}

bool ButtonWidget::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut && isEnabled()) {
        // Focus first: a slot that click() runs may move it on.
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(e);
}

void ButtonWidget::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

} // namespace ui
