#include "ui/widgets.h"

#include "base/text.h"
#include "ui/announcer.h"
#include "ui/direction.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEngine>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>


namespace ui {

// --- window ---

WindowWidget::WindowWidget() { setAutoFillBackground(true); }

void WindowWidget::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

// --- frame ---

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

// --- label ---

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
            font = fitted(font, font.key(), caption, at.width());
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

// --- button ---

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {}

bool ButtonWidget::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut && isEnabled()) {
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

// --- picture box ---

// It paints every pixel of itself, so what lies behind it need not be painted.
PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

QRect PictureWidget::innerRect() const { return border_ ? rect().adjusted(1, 1, -1, -1) : rect(); }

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

// What a picture box shows without strokes: its back colour, size and
// pixel ratio, its picture and its printed texts. Boxes show the same
// again and again as the board is played (blank, a digit, a face).
struct CanvasKey {
    qreal ratio;
    QSize size;
    QRgb back;
    qint64 picture;     // the picture's cache key, 0 for none
    QSize pictureSize;
    struct Text {
        QPoint at;
        QString text;
        QFont font;
        QRgb colour;
        bool operator==(const Text&) const = default;
    };
    std::vector<Text> printed;
    bool operator==(const CanvasKey&) const = default;
};

} // namespace

QImage PictureWidget::render(qreal ratio)
{
    ensureSize();
    // Drawn once and kept, the last few dozen of them; a box with strokes
    // is drawn each time.
    static std::vector<std::pair<CanvasKey, QImage>> drawn;
    std::optional<CanvasKey> key;
    if (!stroked_) {
        key = CanvasKey{ratio, size_, back_.rgba(), picture_.isNull() ? 0 : picture_.cacheKey(), pictureSize_, {}};
        key->printed.reserve(printed_.size());
        for (const Printed& text : printed_) key->printed.push_back({text.at, text.text, text.font, text.colour.rgba()});
        for (const auto& [k, image] : drawn)
            if (k == *key) return image;
    }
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
    if (key) {
        if (drawn.size() >= 64) drawn.erase(drawn.begin());
        drawn.emplace_back(std::move(*key), image);
    }
    return image;
}

const QImage& PictureWidget::canvas()
{
    ensureSize();
    const qreal ratio = devicePixelRatioF();
    if (canvasStale_ || canvas_.devicePixelRatio() != ratio) {
        canvas_ = render(ratio);
        canvasStale_ = false;
    }
    return canvas_;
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

// Deep purple on the boxes' light green, two pixels wide inside the border.
constexpr QColor kFocusFrame{128, 0, 128};
constexpr int kFocusFrameWidth = 2;

void PictureWidget::paintEvent(QPaintEvent*)
{
    const QImage& shown = canvas();
    QPainter p(this);
    // In device pixels: at a scale such as 1.5 a border of one logical pixel
    // would come out 2 pixels wide on two sides and 1 on the others.
    const qreal ratio = devicePixelRatioF();
    p.scale(1 / ratio, 1 / ratio);
    const QRect device(QPoint(0, 0), (QSizeF(size()) * ratio).toSize());
    const int border = border_ ? std::max(1, static_cast<int>(ratio)) : 0;
    const QRect inner = device.adjusted(border, border, -border, -border);
    if (border_) {
        p.fillRect(device.left(), device.top(), device.width(), border, Qt::black);
        p.fillRect(device.left(), inner.bottom() + 1, device.width(), device.bottom() - inner.bottom(), Qt::black);
        p.fillRect(device.left(), inner.top(), border, inner.height(), Qt::black);
        p.fillRect(inner.right() + 1, inner.top(), device.right() - inner.right(), inner.height(), Qt::black);
    }
    // The canvas is a whole number of pixels: what it leaves of the inner
    // area at a fractional scale is back colour.
    if (shown.size() != inner.size()) p.fillRect(inner, back_);
    p.drawImage(QRect(inner.topLeft(), shown.size()), shown, shown.rect());
    if (showsFocus()) {
        const int w = static_cast<int>(std::lround(kFocusFrameWidth * ratio));
        p.fillRect(inner.left(), inner.top(), inner.width(), w, kFocusFrame);
        p.fillRect(inner.left(), inner.bottom() - w + 1, inner.width(), w, kFocusFrame);
        p.fillRect(inner.left(), inner.top(), w, inner.height(), kFocusFrame);
        p.fillRect(inner.right() - w + 1, inner.top(), w, inner.height(), kFocusFrame);
    }
}

namespace {

// The letter of a key as it stands on a Latin keyboard: the key's own where
// the layout writes Latin letters, else the letter of its place, so that
// the game's letter keys (T) work on a Cyrillic or Greek layout too.
char latinLetter(const QKeyEvent& event)
{
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return static_cast<char>('A' + (event.key() - Qt::Key_A));
    if (event.text().isEmpty() || !event.text().front().isLetter()) return 0;
#ifdef Q_OS_WIN
    // A letter key's virtual key is its Latin letter in every layout.
    const quint32 virtualKey = event.nativeVirtualKey();
    return virtualKey >= 'A' && virtualKey <= 'Z' ? static_cast<char>(virtualKey) : 0;
#else
    // XKB's key codes (X11 and Wayland alike), row by row as QWERTY has them.
    static const std::pair<quint32, const char*> rows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    const quint32 code = event.nativeScanCode();
    for (const auto& [first, letters] : rows)
        if (code >= first && code < first + std::strlen(letters)) return letters[code - first];
    return 0;
#endif
}

} // namespace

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
        if (keyed(key)) return;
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
    if (clicked) clicked();
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const bool firstHalfClicked = lastReleaseClicked_;
    lastReleaseClicked_ = false;
    pressed_ = false;
    if (!firstHalfClicked && clicked) clicked();
}

} // namespace ui
