#include "ui/controls.h"

#include "base/files.h"
#include "base/text.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <map>
#include <optional>

namespace ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A control's widget, and the handle a control keeps of it.
QWidget* qw(Native* native) { return reinterpret_cast<QWidget*>(native); }
Native* handle(QWidget* widget) { return reinterpret_cast<Native*>(widget); }

void setPaletteColor(QWidget* w, QPalette::ColorRole role, Color c)
{
    QPalette pal = w->palette();
    pal.setColor(role, toQColor(c));
    w->setPalette(pal);
}

QRect toPixels(Twips t)
{
    return {twipsToPixels(t.left), twipsToPixels(t.top), twipsToPixels(t.width), twipsToPixels(t.height)};
}

// A caption drawn in the label's own font, or smaller when it would not fit
// ("1000" tries in a label laid out for three digits): never cut off.
void fitCaption(QLabel* label)
{
    if (!label->property("ownFont").isValid()) return;   // no font of its own yet
    const QFont own = label->property("ownFont").value<QFont>();
    QFont font = own;
    const int room = label->contentsRect().width();
    while (QFontMetrics(font).horizontalAdvance(label->text()) > room) {
        if (font.pixelSize() > 6) font.setPixelSize(font.pixelSize() - 1);
        else if (font.pointSizeF() > 4) font.setPointSizeF(font.pointSizeF() - 0.5);
        else break;
    }
    if (font != label->font()) label->setFont(font);
}

} // namespace

// --- Control ---

Control::Control(Native* native, std::string name) : native_(native), name_(std::move(name))
{
    qw(native_)->setObjectName(qs(name_));
}

void Control::setGeometry(Twips t)
{
    qw(native_)->setGeometry(toPixels(t));
    if (auto* label = qobject_cast<QLabel*>(qw(native_))) fitCaption(label);
}

void Control::setVisible(bool visible) { qw(native_)->setVisible(visible); }
bool Control::visible() const { return !qw(native_)->isHidden(); }
void Control::setFocus() { qw(native_)->setFocus(Qt::OtherFocusReason); }
void Control::setSpokenName(const std::string& name) { qw(native_)->setAccessibleName(qs(name)); }
// The window's focus widget, also while another window is the active one.
bool Control::hasFocus() const { return qw(native_)->window()->focusWidget() == qw(native_); }

// --- Window ---

Window::Window(std::string name) : Control(handle(new WindowWidget), std::move(name))
{
    installLook();
    installAccessibility();
    addAnnouncers(qw(native_));
}

Window::~Window() { delete qw(native_); }

void Window::setTitle(const std::string& title) { qw(native_)->setWindowTitle(qs(title)); }

void Window::setClientArea(Twips t)
{
    qw(native_)->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const QRect r = toPixels(t);
    qw(native_)->setFixedSize(r.size());
    // A top-level widget's geometry is its client area, frame excluded.
    qw(native_)->setGeometry(r);
}

void Window::setBackColor(Color c) { setPaletteColor(qw(native_), QPalette::Window, c); }

void Window::setIcon(const std::vector<IndexedImage>& images)
{
    QIcon icon;
    for (const auto& image : images) icon.addPixmap(QPixmap::fromImage(toQImage(image)));
    qw(native_)->setWindowIcon(icon);
}

void Window::setFocusOrder(const std::vector<Control*>& order)
{
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(qw(nativeOf(*order[i - 1])), qw(nativeOf(*order[i])));
}

void Window::show() { qw(native_)->show(); }

void Window::closeAndEnd() { qw(native_)->close(); }

// --- Frame ---

Frame::Frame(Control& parent, std::string name) : Control(handle(new FrameWidget(qw(nativeOf(parent)))), std::move(name)) {}

FrameWidget* Frame::frame() const { return static_cast<FrameWidget*>(qw(native_)); }

void Frame::setCaption(const std::string& caption)
{
    frame()->caption = qs(caption);
    if (!caption.empty()) qw(native_)->setAccessibleName(qs(caption));
    qw(native_)->update();
}

std::string Frame::caption() const { return frame()->caption.toStdString(); }

void Frame::setBackColor(Color c)
{
    frame()->back = toQColor(c);
    qw(native_)->update();
}

void Frame::setForeColor(Color c)
{
    frame()->fore = toQColor(c);
    qw(native_)->update();
}

void Frame::setFont(const Font& f) { qw(native_)->setFont(toQFont(f)); }

// --- Label ---

Label::Label(Control& parent, std::string name) : Control(handle(new QLabel(qw(nativeOf(parent)))), std::move(name))
{
    auto* label = static_cast<QLabel*>(qw(native_));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const std::string& caption)
{
    auto* label = static_cast<QLabel*>(qw(native_));
    label->setText(qs(caption));
    fitCaption(label);
    if (!spokenPrefix_.empty()) qw(native_)->setAccessibleName(qs(spokenPrefix_ + ": " + caption));
    if (announced_ && !caption.empty()) announce(qw(native_), qs(caption));
}

void Label::setAnnounced() { announced_ = true; }

void Label::setSpokenPrefix(const std::string& prefix)
{
    spokenPrefix_ = prefix;
    setCaption(caption());
}

std::string Label::caption() const { return static_cast<QLabel*>(qw(native_))->text().toStdString(); }

void Label::setBackColor(Color c)
{
    qw(native_)->setAutoFillBackground(true);
    setPaletteColor(qw(native_), QPalette::Window, c);
}

void Label::setTransparent() { qw(native_)->setAutoFillBackground(false); }
void Label::setForeColor(Color c) { setPaletteColor(qw(native_), QPalette::WindowText, c); }
Color Label::foreColor() const { return fromQColor(qw(native_)->palette().color(QPalette::WindowText)); }
void Label::setFont(const Font& f)
{
    qw(native_)->setFont(toQFont(f));
    qw(native_)->setProperty("ownFont", toQFont(f));
    fitCaption(static_cast<QLabel*>(qw(native_)));
}

void Label::setAlignment(Align a)
{
    const Qt::Alignment h = a == Align::Left ? Qt::AlignLeft : a == Align::Center ? Qt::AlignHCenter : Qt::AlignRight;
    static_cast<QLabel*>(qw(native_))->setAlignment(h | Qt::AlignTop);
}

// --- Button ---

Button::Button(Control& parent, std::string name) : Control(handle(new ButtonWidget(qw(nativeOf(parent)))), std::move(name))
{
    QObject::connect(static_cast<QPushButton*>(qw(native_)), &QPushButton::clicked, [this] {
        if (onClick) onClick();
    });
}

void Button::setCaption(const std::string& caption) { static_cast<QPushButton*>(qw(native_))->setText(qs(caption)); }
std::string Button::caption() const { return static_cast<QPushButton*>(qw(native_))->text().toStdString(); }
void Button::setBackColor(Color c) { setPaletteColor(qw(native_), QPalette::Button, c); }
void Button::setFont(const Font& f) { qw(native_)->setFont(toQFont(f)); }
void Button::click() { static_cast<QPushButton*>(qw(native_))->click(); }

// --- PictureBox ---

PictureBox::PictureBox(Control& parent, std::string name)
    : Control(handle(new PictureWidget(qw(nativeOf(parent)))), std::move(name))
{
    qw(native_)->setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setOnClick(std::function<void()> handler) { picture()->clicked = std::move(handler); }
void PictureBox::setOnKey(std::function<void(BoxKey)> handler) { picture()->keyed = std::move(handler); }

PictureWidget* PictureBox::picture() const { return static_cast<PictureWidget*>(qw(native_)); }

void PictureBox::setBackColor(Color c) { picture()->setBack(toQColor(c)); }
void PictureBox::setForeColor(Color c) { picture()->fore = toQColor(c); }
void PictureBox::setFont(const Font& f) { qw(native_)->setFont(toQFont(f)); }
void PictureBox::setBorder(bool flatSingle) { picture()->setBorder(flatSingle); }
// Reached with Tab, never by a click: a click on a box before a game must not move the focus.
void PictureBox::setTakesFocus(bool takes) { qw(native_)->setFocusPolicy(takes ? Qt::TabFocus : Qt::NoFocus); }

void PictureBox::setScale(double left, double top, double right, double bottom)
{
    picture()->setScale(left, top, right, bottom);
}

void PictureBox::clear()
{
    picture()->clear();
    setSpokenContents("");
}

void PictureBox::setSpokenContents(const std::string& contents)
{
    const QString text = qs(contents);
    if (picture()->spokenContents == text) return;
    picture()->spokenContents = text;
    QAccessibleEvent event(qw(native_), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    if (picture()->keyed && qw(native_)->hasFocus() && !text.isEmpty())
        announce(qw(native_), qw(native_)->accessibleName() + QStringLiteral(", shows ") + text);
}

void PictureBox::print(const std::string& text) { picture()->print(qs(text)); }
void PictureBox::printNumber(long value)
{
    // A number prints with a leading blank where its sign would stand.
    std::string text(value >= 0 ? 1 : 0, ' ');
    text += base::numberToText(value);
    print(text);
}
void PictureBox::line(double x1, double y1, double x2, double y2) { picture()->line(x1, y1, x2, y2); }

void PictureBox::setPicture(const std::vector<IndexedImage>& sizes)
{
    QList<QImage> images;
    for (const auto& image : sizes) images << toQImage(image);
    picture()->setPicture(images);
}

namespace {

// A face file is an icon file of a few small images. Anything larger, with
// more images or larger ones, counts as damaged: it is never decoded.
constexpr std::size_t kMaxPictureFileBytes = 256 * 1024;
constexpr int kMaxPictureImages = 8;
constexpr int kMaxPictureSide = 256;

std::uint32_t little(const std::string& d, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<std::size_t>(i)]);
    return v;
}

// The number of images its directory lists, or 0 when it is no icon file
// the face boxes can use.
int usableIconImages(const std::string& d)
{
    if (d.size() < 6 || little(d, 0, 2) != 0 || little(d, 2, 2) != 1) return 0;
    const int count = static_cast<int>(little(d, 4, 2));
    if (count < 1 || count > kMaxPictureImages || d.size() < 6 + 16 * static_cast<std::size_t>(count)) return 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        const std::uint64_t bytes = little(d, entry + 8, 4), offset = little(d, entry + 12, 4);
        if (offset + bytes > d.size()) return 0;
    }
    return count;
}

// The images of an icon file, as one icon, and its own size. The file is
// read (a few KB) each time, but decoded again only when its bytes
// changed, so a face shown again costs a read, and a face file replaced by
// another shows the new one.
struct Picture {
    QIcon icon;
    QSize ownSize;
};

std::optional<Picture> readPictureFile(const std::string& path)
{
    struct Entry {
        std::string bytes;
        std::optional<Picture> picture;
    };
    static std::map<std::string, Entry> cache;
    const std::optional<std::string> bytes = base::readFile(path, kMaxPictureFileBytes);
    const int count = bytes ? usableIconImages(*bytes) : 0;
    if (!count) {
        cache.erase(path);
        return std::nullopt;
    }
    if (const auto it = cache.find(path); it != cache.end() && it->second.bytes == *bytes) return it->second.picture;

    QByteArray data = QByteArray::fromStdString(*bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ico");
    std::optional<Picture> picture;
    for (int i = 0; i < count && (i == 0 || reader.jumpToImage(i)); ++i) {
        const QImage image = reader.read();
        if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide) {
            if (i == 0) break;
            continue;
        }
        if (!picture) picture = Picture{QIcon(), image.size()};
        picture->icon.addPixmap(QPixmap::fromImage(image));
    }
    cache[path] = {*bytes, picture};
    return picture;
}

} // namespace

bool PictureBox::loadPicture(const std::string& path)
{
    const std::optional<Picture> read = readPictureFile(path);
    if (!read) return false;
    picture()->setPicture(read->icon, read->ownSize);
    return true;
}

void PictureBox::setPictureFrom(const PictureBox& other) { picture()->setPictureFrom(*other.picture()); }

} // namespace ui
