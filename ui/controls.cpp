#include "ui/controls.h"

#include "base/text.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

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

} // namespace

// --- Control ---

Control::Control(Native* native, std::string name) : native_(native), name_(std::move(name))
{
    qw(native_)->setObjectName(qs(name_));
}

void Control::setGeometry(Twips t)
{
    qw(native_)->setGeometry(toPixels(t));
}

void Control::setVisible(bool visible) { qw(native_)->setVisible(visible); }
bool Control::visible() const { return !qw(native_)->isHidden(); }
void Control::setFocus() { qw(native_)->setFocus(Qt::OtherFocusReason); }
void Control::setSpokenName(const std::string& name) { qw(native_)->setAccessibleName(qs(name)); }
bool Control::hasFocus() const { return qw(native_)->hasFocus(); }

// --- Window ---

Window::Window(std::string name) : Control(handle(new WindowWidget), std::move(name))
{
    installLook();
    installAccessibility();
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
    static_cast<QLabel*>(qw(native_))->setText(qs(caption));
    if (!spokenPrefix_.empty()) qw(native_)->setAccessibleName(qs(spokenPrefix_ + ": " + caption));
}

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
void Label::setFont(const Font& f) { qw(native_)->setFont(toQFont(f)); }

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

// The images of an icon file, read whole. A file is decoded again only when
// it changed (its size or time), so a face shown again costs a look at the
// file, not a decoding of it.
QList<QImage> readPictureFile(const QString& path)
{
    struct Entry {
        qint64 size;
        QDateTime modified;
        QList<QImage> images;
    };
    static QHash<QString, Entry> cache;
    const QFileInfo info(path);
    if (!info.isFile()) {
        cache.remove(path);
        return {};
    }
    const auto it = cache.constFind(path);
    if (it != cache.constEnd() && it->size == info.size() && it->modified == info.lastModified()) return it->images;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QList<QImage> images = {reader.read()};
    if (images.first().isNull()) images.clear();
    for (int i = 1; !images.isEmpty() && i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage more = reader.read();
        if (!more.isNull()) images << more;
    }
    cache.insert(path, {info.size(), info.lastModified(), images});
    return images;
}

} // namespace

bool PictureBox::loadPicture(const std::string& path)
{
    const QList<QImage> images = readPictureFile(qs(path));
    if (images.isEmpty()) return false;
    picture()->setPicture(images);
    return true;
}

void PictureBox::setPictureFrom(const PictureBox& other) { picture()->setPicture(other.picture()->picture()); }

} // namespace ui
