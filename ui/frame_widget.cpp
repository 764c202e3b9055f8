#include "ui/frame_widget.h"

#include <QFontMetrics>
#include <QPainter>

namespace ui {

FrameWidget::FrameWidget(QWidget* parent) : QWidget(parent) {}

void FrameWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), back);
    const QFontMetrics fm(font());
    // The etched border runs through the middle of the caption's line.
    const int top = fm.height() / 2;
    const QRect r = rect().adjusted(0, top, -1, -1);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(r.adjusted(1, 1, 0, 0));
    if (!caption.isEmpty()) {
        const int left = 8;
        const QRect textRect(left, 0, fm.horizontalAdvance(caption) + 4, fm.height());
        p.fillRect(textRect, back);
        p.setPen(fore);
        p.drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
    }
}

} // namespace ui
