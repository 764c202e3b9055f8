#include "ui/caption_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEngine>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace ui {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {}

void CaptionLabel::setOwnFont(const QFont& font)
{
    ownFont_ = font;
    ownKey_ = font.key();
    fittedRoom_ = -1;
    setFont(font);
    fit();
}

namespace {
// Set on a window once show() has handed it to the screen; its labels are
// fitted at once from then on. (While show() is under way the window counts
// as visible already, and its labels get their first resize.)
constexpr char kFitsAtOnce[] = "pairwickCaptionsFitAtOnce";
} // namespace

void CaptionLabel::fit()
{
    if (!ownFont_) return;   // no font of its own yet
    if (!window()->property(kFitsAtOnce).toBool()) {
        fitPending_ = true;
        return;
    }
    fitNow();
}

void CaptionLabel::fitAll(QWidget* window)
{
    window->setProperty(kFitsAtOnce, true);
    for (CaptionLabel* label : window->findChildren<CaptionLabel*>())
        if (label->fitPending_) label->fitNow();
}

void CaptionLabel::fitNow()
{
    fitPending_ = false;
    if (room_) {
        arrange();
        return;
    }
    const int room = contentsRect().width();
    if (room == fittedRoom_ && text() == fittedText_) return;
    fittedRoom_ = room;
    fittedText_ = text();
    const QFont font = fitted(*ownFont_, ownKey_, fittedText_, room);
    if (font != this->font()) setFont(font);
}

namespace {

int advanceAt(QFont font, int pixels, const QString& text)
{
    font.setPixelSize(pixels);
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

QFont CaptionLabel::fitted(const QFont& own, const QString& text, int room) { return fitted(own, own.key(), text, room); }

QFont CaptionLabel::fitted(const QFont& own, const QString& ownKey, const QString& text, int room)
{
    // An empty caption fits any room; most captions fit in their own font,
    // which one measurement tells.
    if (text.isEmpty()) return own;
    QFont font = own;
    if (own.pixelSize() <= 6) {
        // A font sized in points: half a point smaller at a time, down to 4.
        while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > 4)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        return font;
    }
    struct Fit {
        QString text, family;
        int pixels, weight, room;
        bool italic;
        bool operator<(const Fit& o) const
        {
            return std::tie(pixels, room, weight, italic, text, family) <
                   std::tie(o.pixels, o.room, o.weight, o.italic, o.text, o.family);
        }
    };
    // Fitted once for each text, font and room: a caption shown again, or
    // another language's, costs no measuring the second time.
    static std::map<Fit, int> known;
    const Fit key{text, ownKey, own.pixelSize(), own.weight(), room, own.italic()};
    if (const auto it = known.find(key); it != known.end()) {
        font.setPixelSize(it->second);
        return font;
    }
    if (known.size() >= 4096) known.clear();   // bounded: the clock and the counts bring new texts
    const int width = QFontMetrics(own).horizontalAdvance(text);
    if (width <= room) {
        known[key] = own.pixelSize();
        return own;
    }
    // A text grows with its font nearly in proportion, so the size that
    // fits is found from that one measurement, then made sure of: it fits,
    // and a pixel larger does not.
    const int largest = own.pixelSize() - 1;
    int pixels = std::clamp(static_cast<int>(static_cast<long long>(own.pixelSize()) * room / std::max(width, 1)), 6, largest);
    if (advanceAt(own, pixels, text) <= room) {
        while (pixels < largest && advanceAt(own, pixels + 1, text) <= room) ++pixels;
    } else {
        while (pixels > 6 && advanceAt(own, --pixels, text) > room) {}   // 6 at the least, fitting or not
    }
    known[key] = pixels;
    font.setPixelSize(pixels);
    return font;
}

void CaptionLabel::setPlace(const QRect& place)
{
    place_ = place;
    fittedRoom_ = -1;
    setGeometry(place);
    fit();
}

void CaptionLabel::setRoom(const QRect& room, CaptionLabel* beside, int besideRight, int gap)
{
    room_ = room;
    beside_ = beside;
    besideRight_ = besideRight;
    gap_ = gap;
    fittedRoom_ = -1;
    fit();
}

void CaptionLabel::arrange()
{
    if (arranging_ || !place_) return;
    const QString caption = text();
    if (fittedRoom_ >= 0 && caption == arrangedText_) return;
    arranging_ = true;
    arrangedText_ = caption;
    fittedRoom_ = 0;
    QRect at = *place_;
    QRect besideAt = beside_ && beside_->place_ ? *beside_->place_ : QRect();
    const QFont& own = *ownFont_;
    QFont font = own;
    int top = 0;
    if (!caption.isEmpty()) {
        const QFontMetricsF metrics(own, this);
        const QRectF ink = metrics.tightBoundingRect(caption);
        const qreal advance = metrics.horizontalAdvance(caption);
        // Down to where its ink ends, descenders and all, with a pixel for
        // a scaled screen's rounding; never further than the room.
        const int below = static_cast<int>(std::ceil(std::round(metrics.ascent()) + ink.bottom())) + 1;
        if (below > at.height()) at.setHeight(std::max(at.height(), std::min(below, room_->bottom() + 1 - at.top())));
        // Across: the whole advance, and any ink that reaches out of it.
        const int needed = static_cast<int>(std::ceil(std::max(advance, ink.right()) - std::min<qreal>(0, ink.left())));
        int missing = needed - at.width();
        if (missing > 0 && alignment() & Qt::AlignRight) {
            const int left = std::min(missing, std::max(0, at.left() - room_->left()));
            at.setLeft(at.left() - left);
            missing -= left;
            if (missing > 0 && beside_ && besideAt.isValid()) {
                // The text's own edge moves right, and its number with it.
                const int slack = std::max(0, besideAt.left() - (at.right() + 1) - gap_);
                const int shift = std::min(missing, slack + std::max(0, besideRight_ - (besideAt.right() + 1)));
                at.setRight(at.right() + shift);
                besideAt.moveLeft(std::max(besideAt.left(), at.right() + 1 + gap_));
                missing -= shift;
            }
        } else if (missing > 0 && alignment() & Qt::AlignLeft) {
            const int right = std::min(missing, std::max(0, room_->right() - at.right()));
            at.setRight(at.right() + right);
            missing -= right;
        }
        if (missing > 0) {
            // What the room cannot hold: a little narrower first, which the
            // eye hardly sees beside captions of the full size, then smaller.
            const int narrowest = 88;
            int stretch = std::clamp(static_cast<int>(100.0 * at.width() / std::max<qreal>(needed, 1)), narrowest, 99);
            for (;; --stretch) {
                font.setStretch(stretch);
                if (stretch == narrowest || QFontMetricsF(font, this).horizontalAdvance(caption) <= at.width()) break;
            }
            font = fitted(font, font.key(), caption, at.width());
            // A smaller font stands on the line its own font stands on.
            if (font.pixelSize() < own.pixelSize())
                top = static_cast<int>(std::round(metrics.ascent()) - std::round(QFontMetricsF(font, this).ascent()));
        }
    }
    setContentsMargins(0, top, 0, 0);
    if (font != this->font()) setFont(font);
    if (at != geometry()) setGeometry(at);
    if (beside_ && besideAt.isValid() && besideAt != beside_->geometry()) beside_->setGeometry(besideAt);
    arranging_ = false;
}

void CaptionLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    const QBrush back = palette().brush(backgroundRole());
    if (!autoFillBackground() || !back.isOpaque() || back.style() != Qt::SolidPattern || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Copied pixels are the same pixels only into an image of the same
    // format, one pixel a pixel: elsewhere the label draws as ever.
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QImage* target = device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
    if (!target || target->devicePixelRatio() != 1.0 || painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    const QColor fore = palette().color(foregroundRole()), backColour = back.color();
    auto it = std::find_if(drawn_.begin(), drawn_.end(), [&](const Drawn& d) {
        return d.text == text() && d.font == font() && d.fore == fore && d.back == backColour && d.size == size() &&
               d.alignment == alignment() && d.enabled == isEnabled() && d.pixels.format() == target->format();
    });
    if (it == drawn_.end() && !seen_.contains(text())) {
        // A caption seen for the first time (a count, the clock) is drawn
        // as ever; one that comes back is kept the next time it is drawn.
        if (seen_.size() >= 8) seen_.removeFirst();
        seen_.append(text());
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    if (it == drawn_.end()) {
        // As the label draws itself: its back colour, then its caption in
        // the style's way, in the direction of the text.
        QImage pixels(size(), target->format());
        pixels.fill(backColour);
        QPainter p(&pixels);
        p.setFont(font());
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags = int(QStyle::visualAlignment(direction, alignment())) |
                          (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&p, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
        p.end();
        if (drawn_.size() >= 4) drawn_.erase(drawn_.begin());
        drawn_.push_back({text(), font(), fore, backColour, size(), alignment(), isEnabled(), pixels});
        it = drawn_.end() - 1;
    } else if (it != drawn_.end() - 1) {
        std::rotate(it, it + 1, drawn_.end());   // the latest last
        it = drawn_.end() - 1;
    }
    painter.drawImage(0, 0, it->pixels);
}

bool CaptionLabel::event(QEvent* e)
{
    // A label painted before its window was shown (grabbed, say) is fitted first.
    if (e->type() == QEvent::Paint && fitPending_) fitNow();
    return QLabel::event(e);
}

} // namespace ui
