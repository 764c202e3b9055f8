/*
 * Closing the window also asks the application's event loop to end.
 */
#include "ui/window_widget.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace ui {

// Qt fills it from the palette before paint events.
WindowWidget::WindowWidget() { setAutoFillBackground(true); }

void WindowWidget::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

} // namespace ui
