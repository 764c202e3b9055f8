#include "ui/frame_widget.h"

#include "ui/direction.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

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
        const QRect textRect = QStyle::visualRect(layoutDirection(), rect(), QRect(left, 0, fm.horizontalAdvance(caption) + 4, fm.height()));
        p.fillRect(textRect, back);
        p.setPen(fore);
        // Held at its start, as a mirrored window holds it at the right.
        const QRect textArea = isRightToLeft() ? textRect.adjusted(0, 0, -2, 0) : textRect.adjusted(2, 0, 0, 0);
        p.drawText(textArea, QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine, caption);
    }
}

} // namespace ui
