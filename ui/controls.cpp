#include "ui/controls.h"

#include "ui/direction.h"

#include "base/text.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/button_widget.h"
#include "ui/caption_label.h"
#include "ui/desktop_watch.h"
#include "ui/face_file.h"
#include "ui/frame_widget.h"
#include "ui/input_watch.h"
#include "ui/look.h"
#include "ui/picture_widget.h"
#include "ui/qt_image.h"
#include "ui/window_widget.h"

#include <QAccessible>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QColor toQColor(core::Color c) { return QColor(c.r, c.g, c.b); }

QFont toQFont(const core::Font& f)
{
    QFont font(qs(f.family));
    // Sized in pixels at 96 dpi, so that text keeps its place in a layout
    // that is itself fixed in pixels, whatever dpi the screen reports.
    font.setPixelSize(static_cast<int>(std::lround(f.points * 96.0 / 72.0)));
    font.setBold(f.bold);
    return font;
}

// The images, each at its own size, as one icon that picks the size for
// the screen's pixel ratio.
QIcon toQIcon(const std::vector<pictures::IndexedImage>& images)
{
    QIcon icon;
    for (const auto& image : images) icon.addPixmap(QPixmap::fromImage(toQImage(image)));
    return icon;
}

int twipsToPixels(int twips) { return base::roundToInteger(static_cast<double>(twips) / core::kTwipsPerPixel); }

void setPaletteColor(QWidget* w, QPalette::ColorRole role, core::Color c)
{
    QPalette pal = w->palette();
    pal.setColor(role, toQColor(c));
    w->setPalette(pal);
}

QRect toPixels(core::Twips t)
{
    return {twipsToPixels(t.left), twipsToPixels(t.top), twipsToPixels(t.width), twipsToPixels(t.height)};
}

} // namespace

// --- Control ---

Control::Control(QWidget* widget, Window& window, std::string name) : widget_(widget), window_(window), name_(std::move(name))
{
    widget_->setObjectName(qs(name_));
}

void Control::setGeometry(core::Twips t) { widget_->setGeometry(shownPlace(widget_, toPixels(t))); }
void Control::setVisible(bool visible) { widget_->setVisible(visible); }
bool Control::visible() const { return !widget_->isHidden(); }
void Control::setFocus() { widget_->setFocus(Qt::OtherFocusReason); }
void Control::setSpokenName(const std::string& name) { widget_->setAccessibleName(qs(name)); }
std::string Control::spokenName() const { return widget_->accessibleName().toStdString(); }
// The window's focus widget, also while another window is the active one.
bool Control::hasFocus() const { return widget_->window()->focusWidget() == widget_; }

// --- Window ---

namespace {
std::vector<std::function<void()>> g_onceShown;
}

void doOnceShown(std::function<void()> work) { g_onceShown.push_back(std::move(work)); }

// Makes the window's announcer once a screen reader listens: Qt learns of
// one only after the window is made, and may never.
class Window::ScreenReaderWatch : public QAccessible::ActivationObserver {
public:
    explicit ScreenReaderWatch(Window& window) : window_(window) { QAccessible::installActivationObserver(this); }
    ~ScreenReaderWatch() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override
    {
        if (active && !window_.announcer_) window_.announcer_ = std::make_unique<Announcer>(window_.windowWidget_, window_.announcementsBehind_);
    }
private:
    Window& window_;
};

Window::Window(std::string name, int announcementsBehind)
    : Control(new WindowWidget, *this, std::move(name)), windowWidget_(static_cast<WindowWidget*>(widget_)),
      announcementsBehind_(announcementsBehind)
{
    installLook();
    installAccessibility();
    installInputWatch();
    installDesktopWatch();
    watch_ = std::make_unique<ScreenReaderWatch>(*this);
    watch_->accessibilityActiveChanged(QAccessible::isActive());
}

Window::~Window()
{
    watch_.reset();
    announcer_.reset();
    delete windowWidget_;
}

void Window::setTitle(const std::string& title) { windowWidget_->setWindowTitle(qs(title)); }

void Window::setClientArea(core::Twips t)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
#ifdef Q_OS_WIN
    // Windows gives a top-level window a sizing frame (WS_THICKFRAME) unless
    // told otherwise, fixed size or not, and a window manager under Wine
    // then offers to resize and maximise it: the fixed single-line border
    // is the dialog frame.
    flags |= Qt::MSWindowsFixedSizeDialogHint;
#endif
    windowWidget_->setWindowFlags(flags);
    const QRect r = toPixels(t);
    windowWidget_->setFixedSize(r.size());
    // A top-level widget's geometry is its client area, frame excluded.
    windowWidget_->setGeometry(r);
}

void Window::setBackColor(core::Color c) { setPaletteColor(windowWidget_, QPalette::Window, c); }

void Window::setIcon(const std::vector<pictures::IndexedImage>& images)
{
    windowWidget_->setWindowIcon(toQIcon(images));
}

void Window::setFocusOrder(const std::vector<Control*>& order)
{
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

void Window::show()
{
    // Where its fixed place would leave part of it off the screen (a small
    // screen, a large scale), it moves just enough to be whole.
    if (const QScreen* screen = windowWidget_->screen()) {
        const QRect room = screen->availableGeometry();
        const qreal ratio = screen->devicePixelRatio();
        // In logical pixels, but whole in the screen's own: at a scale such
        // as 1.5 both the place and the size round to whole pixels.
        const auto fit = [ratio](int at, int size, int first, int end) {
            const int last = qRound(end * ratio) - qRound(size * ratio);   // the last place, in pixels
            if (qRound(at * ratio) <= last) return std::max(at, first);
            int place = static_cast<int>(std::floor(last / ratio));
            if (qRound(place * ratio) > last) --place;
            return std::max(place, first);
        };
        QRect r = windowWidget_->geometry();
        r.moveTo(fit(r.left(), r.width(), room.left(), room.right() + 1), fit(r.top(), r.height(), room.top(), room.bottom() + 1));
        if (r != windowWidget_->geometry()) windowWidget_->setGeometry(r);
    }
    windowWidget_->show();
    // The window is on its way to the screen: now what waited for it is
    // done, and its captions are fitted, before it is first painted.
    for (auto work = std::move(g_onceShown); auto& w : work) w();
    CaptionLabel::fitAll(windowWidget_);
}

void Window::closeAndEnd() { windowWidget_->close(); }

void Window::announce(const std::string& text)
{
    if (announcer_ && !text.empty()) announcer_->announce(qs(text));
}

// --- Frame ---

Frame::Frame(Control& parent, std::string name)
    : Control(new FrameWidget(parent.widget()), parent.window(), std::move(name)), frame_(static_cast<FrameWidget*>(widget_)) {}

void Frame::setCaption(const std::string& caption)
{
    frame_->caption = qs(caption);
    if (!caption.empty()) frame_->setAccessibleName(qs(caption));
    frame_->update();
}

std::string Frame::caption() const { return frame_->caption.toStdString(); }

void Frame::setBackColor(core::Color c)
{
    frame_->back = toQColor(c);
    frame_->update();
}

void Frame::setForeColor(core::Color c)
{
    frame_->fore = toQColor(c);
    frame_->update();
}

void Frame::setFont(const core::Font& f) { frame_->setFont(toQFont(f)); }

// --- Label ---

Label::Label(Control& parent, std::string name)
    : Control(new CaptionLabel(parent.widget()), parent.window(), std::move(name)), label_(static_cast<CaptionLabel*>(widget_))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setGeometry(core::Twips t) { label_->setPlace(toPixels(t)); }

void Label::setRoom(core::Twips room, Label* beside, int besideRight, int gap)
{
    label_->setRoom(toPixels(room), beside ? beside->label_ : nullptr, twipsToPixels(besideRight), twipsToPixels(gap));
}

void Label::setCaption(const std::string& caption)
{
    caption_ = caption;
    // The message line is blanked before each message and given it in the
    // same event. The blank waits for the end of that event and is dropped
    // when a caption comes first, and a caption the label shows already is
    // not set again: the line is drawn once for each message, and not at all
    // when a message comes back the same, in the same colour.
    if (caption.empty() && !label_->text().isEmpty()) {
        if (!blankPending_) QMetaObject::invokeMethod(label_, [this] { showCaption(); }, Qt::QueuedConnection);
        blankPending_ = true;
    } else {
        showCaption();
    }
    if (spokenName_) label_->setAccessibleName(qs(spokenName_(caption)));
}

void Label::showCaption()
{
    blankPending_ = false;
    const QString text = qs(caption_);
    if (label_->text() == text) return;
    label_->setText(text);
    label_->fit();
}

void Label::setSpokenName(std::function<std::string(const std::string& caption)> spokenName)
{
    spokenName_ = std::move(spokenName);
    setCaption(caption());
}

std::string Label::caption() const { return caption_; }

void Label::setBackColor(core::Color c)
{
    label_->setAutoFillBackground(true);
    setPaletteColor(label_, QPalette::Window, c);
}

void Label::setTransparent() { label_->setAutoFillBackground(false); }
void Label::setForeColor(core::Color c)
{
    // The message line is given its colour with every message, mostly the one it has.
    if (fore_ == c) return;
    fore_ = c;
    setPaletteColor(label_, QPalette::WindowText, c);
}
core::Color Label::foreColor() const
{
    const QColor c = label_->palette().color(QPalette::WindowText);
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}
void Label::setFont(const core::Font& f) { label_->setOwnFont(toQFont(f)); }

void Label::setAlignment(core::Align a)
{
    const Qt::Alignment h = a == core::Align::Left ? Qt::AlignLeft : a == core::Align::Center ? Qt::AlignHCenter : Qt::AlignRight;
    label_->setAlignment(shownAlignment(label_, h) | Qt::AlignTop);
}

// --- Button ---

Button::Button(Control& parent, std::string name)
    : Control(new ButtonWidget(parent.widget()), parent.window(), std::move(name)), button_(static_cast<QPushButton*>(widget_))
{
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (onClick) onClick();
    });
}

void Button::setCaption(const std::string& caption) { button_->setText(qs(caption)); }
std::string Button::caption() const { return button_->text().toStdString(); }
void Button::setBackColor(core::Color c) { setPaletteColor(button_, QPalette::Button, c); }
void Button::setForeColor(core::Color c) { setPaletteColor(button_, QPalette::ButtonText, c); }
void Button::setFont(const core::Font& f) { button_->setFont(toQFont(f)); }
void Button::click() { button_->click(); }

// --- PictureBox ---

PictureBox::PictureBox(Control& parent, std::string name)
    : Control(new PictureWidget(parent.widget()), parent.window(), std::move(name)), picture_(static_cast<PictureWidget*>(widget_))
{
    picture_->setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setOnClick(std::function<void()> handler) { picture_->clicked = std::move(handler); }
void PictureBox::setOnKey(std::function<bool(const core::Key&)> handler) { picture_->keyed = std::move(handler); }
void PictureBox::setFocusFrameForKeyboardOnly(bool only) { picture_->focusFrameForKeyboardOnly = only; }

void PictureBox::setBackColor(core::Color c) { picture_->setBack(toQColor(c)); }
void PictureBox::setForeColor(core::Color c) { picture_->fore = toQColor(c); }
void PictureBox::setFont(const core::Font& f) { picture_->setFont(toQFont(f)); }
void PictureBox::setBorder(bool flatSingle) { picture_->setBorder(flatSingle); }
// Reached with Tab, never by a click: a click on a box before a game must not move the focus.
void PictureBox::setTakesFocus(bool takes) { picture_->setFocusPolicy(takes ? Qt::TabFocus : Qt::NoFocus); }

void PictureBox::setScale(double left, double top, double right, double bottom)
{
    picture_->setScale(left, top, right, bottom);
}

void PictureBox::clear()
{
    picture_->clear();
    setSpokenContents("");
}

void PictureBox::setSpokenContents(const std::string& contents)
{
    const QString text = qs(contents);
    if (picture_->spokenContents == text) return;
    picture_->spokenContents = text;
    spokenContents_ = contents;
    picture_->tellNewContents();
    if (onNewContents_ && picture_->hasFocus() && !text.isEmpty()) onNewContents_();
}

const std::string& PictureBox::spokenContents() const { return spokenContents_; }

void PictureBox::setDescription(std::function<std::string()> describe)
{
    picture_->describe = [describe = std::move(describe)] { return qs(describe()); };
}

void PictureBox::setOnNewContents(std::function<void()> handler) { onNewContents_ = std::move(handler); }

void PictureBox::print(const std::string& text) { picture_->print(qs(text)); }
void PictureBox::printNumber(long value)
{
    // A number prints with a leading blank where its sign would stand.
    std::string text(value >= 0 ? 1 : 0, ' ');
    text += base::numberToText(value);
    print(text);
}
void PictureBox::line(double x1, double y1, double x2, double y2) { picture_->line(x1, y1, x2, y2); }

void PictureBox::setPicture(const std::vector<pictures::IndexedImage>& sizes)
{
    picture_->setPicture(toQIcon(sizes), sizes.empty() ? QSize() : QSize(sizes.front().width, sizes.front().height));
}

bool PictureBox::loadPicture(const std::string& path)
{
    const std::optional<FacePicture> read = readFaceFile(path);
    if (!read) return false;
    picture_->setPicture(read->icon, read->ownSize);
    return true;
}

void PictureBox::setPictureFrom(const PictureBox& other) { picture_->setPictureFrom(*other.picture_); }

} // namespace ui
