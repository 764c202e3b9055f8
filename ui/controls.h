// The window and its controls as the game sees them: captions, colours,
// fonts, visibility, focus and the few drawing operations of a picture box.
// Positions and sizes are given in twips. Each control holds the widget
// behind it, a class that is only named here: the game, which includes no
// Qt header, can do nothing with it, and the tests can look at it.
#pragma once

#include "assets/image.h"
#include "core/types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QWidget;

namespace ui {

class Announcer;
class CaptionLabel;
class FrameWidget;
class PictureWidget;
class Window;
class WindowWidget;

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void setGeometry(core::Twips t);
    void setVisible(bool visible);
    bool visible() const;          // its own setting, whatever its frame does
    void setFocus();
    bool hasFocus() const;
    // What a screen reader calls the control.
    void setSpokenName(const std::string& name);
    std::string spokenName() const;
    const std::string& name() const { return name_; }
    QWidget* widget() const { return widget_; }
    Window& window() const { return window_; }

protected:
    Control(QWidget* widget, Window& window, std::string name);
    ~Control() = default;
    QWidget* widget_;
    Window& window_;
    std::string name_;
};

// Work that can wait until the first window is on its way to the screen,
// done then, before that window is first painted: starting the fonts, say,
// which the window need not wait for to appear.
void doOnceShown(std::function<void()> work);

// The one top-level window.
class Window : public Control {
public:
    // A screen reader may fall as many announcements behind as given and
    // still say every one.
    explicit Window(std::string name, int announcementsBehind = 1);
    ~Window();
    void setTitle(const std::string& title);
    // Fixed size: the client area is exactly this; no resizing, no maximise.
    void setClientArea(core::Twips t);
    void setBackColor(core::Color c);
    void setIcon(const std::vector<pictures::IndexedImage>& images);
    void setFocusOrder(const std::vector<Control*>& order);
    void show();
    // Closes the window and ends the program: no game event runs afterwards.
    void closeAndEnd();
    // A screen reader, if one is listening, says the text now, wherever the
    // focus is (a label's new caption, for one, it does not say).
    void announce(const std::string& text);
    WindowWidget* widget() const { return windowWidget_; }

private:
    class ScreenReaderWatch;
    WindowWidget* windowWidget_;
    int announcementsBehind_;
    std::unique_ptr<Announcer> announcer_;   // only while a screen reader listens
    std::unique_ptr<ScreenReaderWatch> watch_;
};

// A frame: a bordered area with an optional caption that holds controls.
class Frame : public Control {
public:
    Frame(Control& parent, std::string name);
    void setCaption(const std::string& caption);
    std::string caption() const;
    void setBackColor(core::Color c);
    void setForeColor(core::Color c);
    void setFont(const core::Font& f);
    FrameWidget* widget() const { return frame_; }
private:
    FrameWidget* frame_;
};

class Label : public Control {
public:
    Label(Control& parent, std::string name);
    // Where the label stands, as laid out.
    void setGeometry(core::Twips t);
    // Room the label may take, in its parent, when its caption does not fit
    // where it stands in its own font (another language's): it grows around
    // its text, which stays where it is. The label beside it moves right
    // along with it, keeping at least `gap` between, when the room is not
    // enough; no further than `besideRight`. Only then is the caption drawn
    // narrower, or smaller.
    void setRoom(core::Twips room, Label* beside = nullptr, int besideRight = 0, int gap = 0);
    void setCaption(const std::string& caption);
    std::string caption() const;
    void setBackColor(core::Color c);
    void setTransparent();
    void setForeColor(core::Color c);
    core::Color foreColor() const;
    void setFont(const core::Font& f);
    void setAlignment(core::Align a);
    // What a screen reader calls the label, made from each new caption.
    // Either way a screen reader is told of every new caption, as a change
    // of name.
    using Control::setSpokenName;
    void setSpokenName(std::function<std::string(const std::string& caption)> spokenName);
    CaptionLabel* widget() const { return label_; }
private:
    void showCaption();
    CaptionLabel* label_;
    std::string caption_;
    bool blankPending_ = false;   // a blank caption, shown at the end of the event unless another comes first
    std::optional<core::Color> fore_;   // the fore colour set last
    std::function<std::string(const std::string&)> spokenName_;
};

// A push button; "&" in its caption marks the access key.
class Button : public Control {
public:
    Button(Control& parent, std::string name);
    void setCaption(const std::string& caption);
    std::string caption() const;   // with its "&"
    void setBackColor(core::Color c);
    void setForeColor(core::Color c);
    void setFont(const core::Font& f);
    void click();
    std::function<void()> onClick;
    QPushButton* widget() const { return button_; }
private:
    QPushButton* button_;
};

// A picture box that keeps what is drawn in it, also while hidden and
// before the window is first shown.
class PictureBox : public Control {
public:
    PictureBox(Control& parent, std::string name);
    void setBackColor(core::Color c);
    void setForeColor(core::Color c);
    void setFont(const core::Font& f);
    void setBorder(bool flatSingle);
    void setTakesFocus(bool takes);

    // User scale: the coordinates of the inner area's top-left and
    // bottom-right corners; y may grow upwards.
    void setScale(double left, double top, double right, double bottom);
    // Back colour everywhere, the picture over it; drawing position to the
    // scale's top-left.
    void clear();
    // At the drawing position, in the box's font and fore colour.
    void print(const std::string& text);
    // A number not negative is printed with one blank before it.
    void printNumber(long value);
    void line(double x1, double y1, double x2, double y2);

    // The picture in its own size first, then any larger sizes for screens
    // of a higher pixel ratio.
    void setPicture(const std::vector<pictures::IndexedImage>& sizes);
    // Loads an icon file as the picture, its first image at its own size and
    // any others for higher pixel ratios; false, and nothing changed, when
    // it is missing or not a readable picture.
    bool loadPicture(const std::string& path);
    void setPictureFrom(const PictureBox& other);
    // What the box shows, in words; clearing the box forgets it. A screen
    // reader reads it as the box's description, unless the box has a
    // description of its own.
    void setSpokenContents(const std::string& contents);
    const std::string& spokenContents() const;
    // The box's description for a screen reader, asked each time one asks.
    void setDescription(std::function<std::string()> describe);
    // Told when the box comes to show new contents (words, not a blank)
    // while it has the keyboard focus.
    void setOnNewContents(std::function<void()> handler);

    // The Click event: the left button pressed and released over the box. A
    // box with a Click event is spoken as a button, one without as a picture.
    void setOnClick(std::function<void()> handler);
    // A key pressed on the box while it has the focus, passed on as it is
    // (a held key comes again, marked repeated); the handler says whether it
    // took the key. A box that answers keys shows a focus frame while it has
    // the keyboard focus. On a box with a Click event, a screen reader's
    // press action comes as the Space key.
    void setOnKey(std::function<bool(const core::Key&)> handler);
    // The focus frame only while the player is using the keyboard, not the
    // mouse.
    void setFocusFrameForKeyboardOnly(bool only);
    PictureWidget* widget() const { return picture_; }
private:
    PictureWidget* picture_;
    std::string spokenContents_;
    std::function<void()> onNewContents_;
};

} // namespace ui
