#include "ui/caption_label.h"

#include "ui/bounded_cache.h"
#include "ui/direction.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEngine>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace ui {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent), textPalette_(palette()) {}

void CaptionLabel::setOwnFont(const QFont& font)
{
    ownFont_ = font;
    fittedRoom_ = -1;
    setFont(font);
    ownDrawn_ = asDrawn(font);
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
    if (!fitsAtOnce_ && !(fitsAtOnce_ = window()->property(kFitsAtOnce).toBool())) {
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
    const QFont& own = ownDrawn_;
    if (room == fittedRoom_ && text() == fittedText_ && own == fittedFont_) return;
    fittedRoom_ = room;
    fittedText_ = text();
    fittedFont_ = own;
    const QFont font = fitted(own, fittedText_, room);
    if (font != this->font()) setFont(font);
}

QFont CaptionLabel::asDrawn(const QFont& font) const
{
    const QWidget* parent = parentWidget();
    return font.resolve(parent ? parent->font() : QApplication::font(this));
}

namespace {

int advanceAt(QFont font, int pixels, const QString& text)
{
    font.setPixelSize(pixels);
    return QFontMetrics(font).horizontalAdvance(text);
}

// The size in pixels a caption fits its room at, known by the text, the
// font it is drawn in (all of it: family, size, weight, style, stretch,
// spacing...) and the room.
struct Fit {
    QString text;
    QFont font;
    int room;
    bool operator==(const Fit&) const = default;
    friend size_t qHash(const Fit& fit, size_t seed = 0) { return qHashMulti(seed, fit.text, fit.font, fit.room); }
};

// Fitted once for each text, font and room: a caption shown again, or
// another language's, costs no measuring the second time. The clock and
// the counts bring new texts: the ones used longest ago make room.
BoundedCache<Fit, int>& knownFits()
{
    static BoundedCache<Fit, int> known(4096);
    return known;
}

} // namespace

QFont CaptionLabel::fitted(const QFont& own, const QString& text, int room)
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
    BoundedCache<Fit, int>& known = knownFits();
    const Fit key{text, own, room};
    if (const int* pixels = known.find(key)) {
        font.setPixelSize(*pixels);
        return font;
    }
    const int width = QFontMetrics(own).horizontalAdvance(text);
    if (width <= room) {
        known.insert(key, own.pixelSize());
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
    known.insert(key, pixels);
    font.setPixelSize(pixels);
    return font;
}

void CaptionLabel::setPlace(const QRect& place)
{
    place_ = place;
    fittedRoom_ = -1;
    setGeometry(shownPlace(this, place));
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
    const QFont own = ownDrawn_;
    if (fittedRoom_ >= 0 && caption == arrangedText_ && own == fittedFont_) return;
    arranging_ = true;
    arrangedText_ = caption;
    fittedFont_ = own;
    fittedRoom_ = 0;
    QRect at = *place_;
    QRect besideAt = beside_ && beside_->place_ ? *beside_->place_ : QRect();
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
        const Qt::Alignment placed = placedAlignment(this, alignment());
        if (missing > 0 && placed & Qt::AlignRight) {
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
        } else if (missing > 0 && placed & Qt::AlignLeft) {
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
            font = fitted(font, caption, at.width());
            // A smaller font stands on the line its own font stands on.
            if (font.pixelSize() < own.pixelSize())
                top = static_cast<int>(std::round(metrics.ascent()) - std::round(QFontMetricsF(font, this).ascent()));
        }
    }
    setContentsMargins(0, top, 0, 0);
    if (font != this->font()) setFont(font);
    if (shownPlace(this, at) != geometry()) setGeometry(shownPlace(this, at));
    if (beside_ && besideAt.isValid() && shownPlace(beside_, besideAt) != beside_->geometry()) beside_->setGeometry(shownPlace(beside_, besideAt));
    arranging_ = false;
}

void CaptionLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

namespace {

// Everything a label's pixels are drawn from: its caption, its font (all
// of it), its colours, its size and where its text stands in it, its
// alignment and direction, whether it is enabled, the style that draws
// the text, and the image it is drawn into.
struct Look {
    QString text;
    QFont font;
    QRgba64 fore, back;
    QSize size;
    QRect contents;
    int alignment;
    bool enabled;
    Qt::LayoutDirection direction;
    QImage::Format format;
    qreal ratio;
    const QStyle* style;
    bool operator==(const Look&) const = default;
    friend size_t qHash(const Look& look, size_t seed = 0)
    {
        return qHashMulti(seed, look.text, look.font, quint64(look.fore), quint64(look.back), look.size, look.contents,
                          look.alignment, look.enabled, int(look.direction), int(look.format), look.ratio,
                          reinterpret_cast<quintptr>(look.style));
    }
};

// A label no larger than this (a count, the clock: 8 KB of pixels at the
// most) keeps its caption as it first draws it.
constexpr qsizetype kSmallCaption = 2048;   // pixels

// The captions the labels drew, and the ones they met once (a null image).
// A game brings each count and each second once, and the next game brings
// them back: the last 128 are kept, a game's worth of them.
BoundedCache<Look, QImage>& drawnCaptions()
{
    static BoundedCache<Look, QImage> drawn(128);
    return drawn;
}

} // namespace

void CaptionLabel::setTextColour(std::optional<QColor> colour)
{
    if (colour == textColour_) return;
    textColour_ = colour;
    takeTextPalette();
    update();
}

void CaptionLabel::takeTextPalette()
{
    textPalette_ = palette();
    if (textColour_) textPalette_.setColor(foregroundRole(), *textColour_);
}

QColor CaptionLabel::textColour() const { return textColour_ ? *textColour_ : palette().color(foregroundRole()); }

void CaptionLabel::setBackColour(std::optional<QColor> colour)
{
    if (colour == backColour_) return;
    backColour_ = colour;
    // What lies behind it need not be painted, nor its back by Qt.
    setAttribute(Qt::WA_OpaquePaintEvent, backColour_.has_value());
    update();
}

void CaptionLabel::drawCaption(QPainter& painter)
{
    if (text().isEmpty()) return;
    // As a label draws its caption: the style's way, in the direction of
    // the text, in the colour group the label is in now.
    textPalette_.setCurrentColorGroup(palette().currentColorGroup());
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, alignment())) |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, contentsRect(), flags, textPalette_, isEnabled(), text(), foregroundRole());
}

// A label with a back colour of its own paints every pixel of itself: a
// caption that comes back is drawn again by copying what it drew for it.
void CaptionLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!backColour_) {
        drawCaption(painter);
        return;
    }
    const QColor back = *backColour_;
    const auto drawAfresh = [&](QPainter& p) {
        p.fillRect(rect(), back);
        drawCaption(p);
    };
    // Copied pixels are the same pixels only into an image of the same
    // format, one pixel a pixel: elsewhere the label draws afresh.
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QImage* target = device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
    if (text().isEmpty() || !target || target->devicePixelRatio() != 1.0 || painter.deviceTransform().type() > QTransform::TxTranslate) {
        drawAfresh(painter);
        return;
    }
    textPalette_.setCurrentColorGroup(palette().currentColorGroup());
    const Look look{text(), font(), textPalette_.color(foregroundRole()).rgba64(), back.rgba64(), size(), contentsRect(),
                    int(alignment()), isEnabled(), layoutDirection(), target->format(), target->devicePixelRatio(), style()};
    BoundedCache<Look, QImage>& drawn = drawnCaptions();
    const QImage* kept = drawn.find(look);
    // A small label's caption is kept as it is first drawn, for copying it
    // costs a tenth of drawing it. A larger one (the message line) is drawn
    // straight onto the screen the first time, and kept only if it comes
    // back.
    const bool small = qsizetype(size().width()) * size().height() <= kSmallCaption;
    if (!kept && !small) {
        drawn.insert(look, QImage());
        drawAfresh(painter);
        return;
    }
    if (!kept || kept->isNull()) {
        QImage pixels(size(), target->format());
        QPainter p(&pixels);
        p.setFont(font());
        drawAfresh(p);
        p.end();
        kept = &drawn.insert(look, pixels);
    }
    painter.drawImage(0, 0, *kept);
}

void CaptionLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) takeTextPalette();
    // A new font from the desktop (its style, its spacing) may want another
    // fit; the label's own new fonts change nothing of its fit.
    if (e->type() == QEvent::FontChange && ownFont_) {
        ownDrawn_ = asDrawn(*ownFont_);
        fit();
    }
}

bool CaptionLabel::event(QEvent* e)
{
    if (e->type() == QEvent::ParentChange) fitsAtOnce_ = false;   // another window, maybe
    // A label painted before its window was shown (grabbed, say) is fitted first.
    if (e->type() == QEvent::Paint && fitPending_) fitNow();
    return QLabel::event(e);
}

} // namespace ui
