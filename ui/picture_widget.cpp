#include "ui/picture_widget.h"

#include "base/text.h"
#include "ui/announcer.h"
#include "ui/bounded_cache.h"
#include "ui/input_watch.h"
#include "ui/latin_letter.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace ui {

// It paints every pixel of itself, so what lies behind it need not be painted.
PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

QRect PictureWidget::innerRect() const { return border_ ? rect().adjusted(1, 1, -1, -1) : rect(); }

// In device pixels: at a scale such as 1.5 a border of one logical pixel
// would come out 2 pixels wide on two sides and 1 on the others.
int PictureWidget::borderPixels(qreal ratio) const { return border_ ? std::max(1, static_cast<int>(ratio)) : 0; }

void PictureWidget::ensureSize()
{
    const QSize size = innerRect().size().expandedTo(QSize(1, 1));
    if (size_ == size) return;
    size_ = size;
    if (!scaleSet_) {
        right_ = size.width();
        bottom_ = size.height();
    }
    clear();
}

void PictureWidget::changed()
{
    canvasStale_ = true;
    update();
}

namespace {

// What a picture box shows without strokes: its back colour, size, border
// and pixel ratio, its picture and its printed texts, each with its place,
// its font (all of it) and its colour. Boxes show the same again and again
// as the board is played (blank, a digit, a face).
struct CanvasKey {
    qreal ratio;
    QSize size;
    QSize device;       // the whole box, in device pixels
    int border;         // in device pixels
    QRgba64 back;
    qint64 picture;     // the picture's cache key, 0 for none
    QSize pictureSize;
    struct Text {
        QPoint at;
        QString text;
        QFont font;
        QRgba64 colour;
        bool operator==(const Text&) const = default;
        friend size_t qHash(const Text& t, size_t seed = 0) { return qHashMulti(seed, t.at, t.text, t.font, quint64(t.colour)); }
    };
    std::vector<Text> printed;
    bool operator==(const CanvasKey&) const = default;
    friend size_t qHash(const CanvasKey& k, size_t seed = 0)
    {
        return qHashMulti(seed, k.ratio, k.size, k.device, k.border, quint64(k.back), k.picture, k.pictureSize,
                          qHashRange(k.printed.begin(), k.printed.end(), seed));
    }
};

// Drawn once and kept, the last few dozen of them; a box with strokes is
// drawn each time.
BoundedCache<CanvasKey, QImage>& drawnCanvases()
{
    static BoundedCache<CanvasKey, QImage> drawn(64);
    return drawn;
}

} // namespace

QImage PictureWidget::framed(qreal ratio)
{
    ensureSize();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    const int border = borderPixels(ratio);
    std::optional<CanvasKey> key;
    if (!stroked_) {
        key = CanvasKey{ratio, size_, device, border, back_.rgba64(), picture_.isNull() ? 0 : picture_.cacheKey(), pictureSize_, {}};
        key->printed.reserve(printed_.size());
        for (const Printed& text : printed_) key->printed.push_back({text.at, text.text, text.font, text.colour.rgba64()});
        if (const QImage* kept = drawnCanvases().find(*key)) return *kept;
    }
    const QImage inside = drawInside(ratio);
    const QRect inner = QRect(QPoint(0, 0), device).adjusted(border, border, -border, -border);
    QImage image = inside;
    if (border || inside.size() != inner.size()) {
        image = QImage(device, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        // The canvas is a whole number of pixels: what it leaves of the
        // inner area at a fractional scale is back colour.
        if (inside.size() != inner.size()) p.fillRect(inner, back_);
        p.drawImage(QRect(inner.topLeft(), inside.size()), inside, inside.rect());
    }
    if (key) drawnCanvases().insert(*key, image);
    return image;
}

QImage PictureWidget::render(qreal ratio)
{
    const QImage whole = framed(ratio);
    const int border = borderPixels(ratio);
    QImage inside = whole.copy(QRect(QPoint(border, border), size_ * ratio));
    inside.setDevicePixelRatio(ratio);
    return inside;
}

QImage PictureWidget::drawInside(qreal ratio) const
{
    QImage image(size_ * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(back_);
    QPainter p(&image);
    if (!picture_.isNull()) p.drawPixmap(QRect(QPoint(0, 0), pictureSize_), picture_.pixmap(pictureSize_, ratio));
    for (const Printed& text : printed_) {
        p.setFont(text.font);
        p.setPen(text.colour);
        p.drawText(text.at.x(), text.at.y() + QFontMetrics(text.font).ascent(), text.text);
    }
    // Strokes stay one pixel a unit: each becomes a solid block of device
    // pixels. A layer with none drawn on it is all transparent, and left out.
    if (stroked_) p.drawImage(QRect(QPoint(0, 0), size_), strokes_);
    p.end();
    return image;
}

QImage PictureWidget::canvas() { return render(devicePixelRatioF()); }

const QImage& PictureWidget::shown()
{
    const qreal ratio = devicePixelRatioF();
    if (canvasStale_ || shownRatio_ != ratio || shown_.size() != (QSizeF(size()) * ratio).toSize()) {
        shown_ = framed(ratio);
        shownRatio_ = ratio;
        canvasStale_ = false;
    }
    return shown_;
}

void PictureWidget::setBack(const QColor& c)
{
    back_ = c;
    changed();
    clear();
}

void PictureWidget::setBorder(bool on)
{
    border_ = on;
    ensureSize();
    changed();
}

void PictureWidget::setScale(double left, double top, double right, double bottom)
{
    ensureSize();
    scaleSet_ = true;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    currentX_ = left;
    currentY_ = top;
    lineFont_.reset();
}

QPoint PictureWidget::toPixel(double x, double y) const
{
    const double px = (x - left_) * size_.width() / (right_ - left_);
    const double py = (y - top_) * size_.height() / (bottom_ - top_);
    return {base::roundToInteger(px), base::roundToInteger(py)};
}

void PictureWidget::clear()
{
    ensureSize();
    currentX_ = left_;
    currentY_ = top_;
    lineFont_.reset();
    if (blank_ && strokes_.size() == size_) return;   // already as clear as it gets: no redraw
    printed_.clear();
    if (strokes_.size() != size_) strokes_ = QImage(size_, QImage::Format_ARGB32_Premultiplied);
    strokes_.fill(Qt::transparent);
    stroked_ = false;
    blank_ = true;
    changed();
}

void PictureWidget::print(const QString& text)
{
    ensureSize();
    settleLine();
    printed_.push_back({toPixel(currentX_, currentY_), text, font(), fore});
    blank_ = false;
    // The drawing position moves to the start of the next line, by the
    // height of a line in this font: measured when the position is next
    // needed, for most boxes print one line and measuring opens the font.
    currentX_ = left_;
    lineFont_ = font();
    changed();
}

void PictureWidget::settleLine()
{
    if (!lineFont_) return;
    currentY_ += QFontMetrics(*lineFont_).height() * (bottom_ - top_) / size_.height();
    lineFont_.reset();
}

void PictureWidget::line(double x1, double y1, double x2, double y2)
{
    ensureSize();
    QPainter p(&strokes_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(fore, 1, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(toPixel(x1, y1), toPixel(x2, y2));
    stroked_ = true;
    blank_ = false;
    currentX_ = x2;
    currentY_ = y2;
    lineFont_.reset();
    changed();
}

void PictureWidget::setPicture(const QIcon& sizes, QSize ownSize)
{
    // The same picture again (a face file read again and unchanged is the
    // same icon) is not drawn again.
    if (sizes.cacheKey() != picture_.cacheKey() || ownSize != pictureSize_) {
        picture_ = sizes;
        pictureSize_ = ownSize;
        changed();
    }
    clear();
}

void PictureWidget::setPictureFrom(const PictureWidget& other) { setPicture(other.picture_, other.pictureSize_); }

bool PictureWidget::showsFocus() const
{
    return keyed && (!focusFrameForKeyboardOnly || keyboardInUse()) && hasFocus() && isActiveWindow();
}

// Deep purple on the boxes' light green, two pixels wide inside the border.
constexpr QColor kFocusFrame{128, 0, 128};
constexpr int kFocusFrameWidth = 2;

void PictureWidget::paintEvent(QPaintEvent*)
{
    const QImage& whole = shown();
    QPainter p(this);
    // In device pixels, the border and the canvas drawn together once.
    const qreal ratio = devicePixelRatioF();
    p.scale(1 / ratio, 1 / ratio);
    p.drawImage(QRect(QPoint(0, 0), whole.size()), whole, whole.rect());
    if (showsFocus()) {
        const QRect device(QPoint(0, 0), whole.size());
        const int border = borderPixels(ratio);
        const QRect inner = device.adjusted(border, border, -border, -border);
        const int w = static_cast<int>(std::lround(kFocusFrameWidth * ratio));
        p.fillRect(inner.left(), inner.top(), inner.width(), w, kFocusFrame);
        p.fillRect(inner.left(), inner.bottom() - w + 1, inner.width(), w, kFocusFrame);
        p.fillRect(inner.left(), inner.top(), w, inner.height(), kFocusFrame);
        p.fillRect(inner.right() - w + 1, inner.top(), w, inner.height(), kFocusFrame);
    }
}

void PictureWidget::keyPressEvent(QKeyEvent* event)
{
    using Name = core::Key::Name;
    static const std::pair<int, Name> names[] = {
        {Qt::Key_Space, Name::Space}, {Qt::Key_Return, Name::Return}, {Qt::Key_Enter, Name::Enter},
        {Qt::Key_Left, Name::Left},   {Qt::Key_Right, Name::Right},   {Qt::Key_Up, Name::Up},
        {Qt::Key_Down, Name::Down},   {Qt::Key_Home, Name::Home},     {Qt::Key_End, Name::End},
    };
    // Keypad Enter and the keypad's arrows carry the keypad modifier.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (keyed && plain) {
        core::Key key;
        key.repeated = event->isAutoRepeat();
        for (const auto& [qtKey, name] : names)
            if (event->key() == qtKey) key.name = name;
        // The board is read from the right in a right-to-left window: the
        // arrow that points to the next box is the left one.
        if (isRightToLeft() && (key.name == Name::Left || key.name == Name::Right)) key.name = key.name == Name::Left ? Name::Right : Name::Left;
        if (const char letter = latinLetter(*event)) {
            key.name = Name::Letter;
            key.letter = letter;
        }
        bool taken = false;
        showPickAtOnce([&] { taken = keyed(key); });
        if (taken) return;
    }
    QWidget::keyPressEvent(event);
}

void PictureWidget::tellNewContents()
{
    if (tellingPending_) return;
    tellingPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            tellingPending_ = false;
            if (spokenContents == toldContents_) return;
            toldContents_ = spokenContents;
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            Announcer::send(&event);
        },
        Qt::QueuedConnection);
}

void PictureWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && keyed && hasFocus()) update();
    if (event->type() == QEvent::FontChange) {
        // The desktop's font completes what the game's fonts leave unset (a
        // style, a spacing): the printed texts are drawn in it from now on,
        // and the kept canvases know them so. What the game set when it
        // printed stays.
        for (Printed& text : printed_) text.font = text.font.resolve(font());
        changed();
    }
    QWidget::changeEvent(event);
}

// A click is the left button pressed and released over the box. A real
// double-click arrives as press, release, double-click, release: its second
// half is no click of its own. A double-click that comes alone (as some
// input drivers send it) is taken as the one click.
void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        lastReleaseClicked_ = false;
    }
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (!rect().contains(event->position().toPoint())) return;
    lastReleaseClicked_ = true;
    if (clicked) showPickAtOnce(clicked);
}

// What a pick changed (the box, the message line, the faces, the counts)
// is drawn and shown before the pick is done with, not after whatever else
// the event loop has queued by then (the screen reader's news, the blank
// of the message line, timers).
void PictureWidget::showPickAtOnce(const std::function<void()>& pick)
{
    const QPointer<QWidget> shownIn(window());
    pick();
    if (shownIn) QCoreApplication::sendPostedEvents(shownIn, QEvent::UpdateRequest);
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const bool firstHalfClicked = lastReleaseClicked_;
    lastReleaseClicked_ = false;
    pressed_ = false;
    if (!firstHalfClicked && clicked) showPickAtOnce(clicked);
}

} // namespace ui
