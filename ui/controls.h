// The window and its controls as the game sees them: captions, colours,
// fonts, visibility, focus and the few drawing operations of a picture box.
// Positions and sizes are given in twips; the widgets behind them are the
// toolkit's business.
#pragma once

#include "ui/image.h"
#include "ui/types.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ui {

// The toolkit's widget behind a control: opaque outside the toolkit layer.
class Native;
class PictureWidget;
class FrameWidget;
class WindowWidget;

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void setGeometry(Twips t);
    void setVisible(bool visible);
    bool visible() const;          // its own setting, whatever its frame does
    void setFocus();
    bool hasFocus() const;
    // What a screen reader calls the control.
    void setSpokenName(const std::string& name);
    const std::string& name() const { return name_; }

protected:
    Control(Native* native, std::string name);
    ~Control() = default;
    static Native* nativeOf(const Control& c) { return c.native_; }
    Native* native_;
    std::string name_;
    friend struct NativeAccess;   // the tests' way to the widget (ui/testing.h)
};

// The one top-level window.
class Window : public Control {
public:
    explicit Window(std::string name);
    ~Window();
    void setTitle(const std::string& title);
    // Fixed size: the client area is exactly this; no resizing, no maximise.
    void setClientArea(Twips t);
    void setBackColor(Color c);
    void setIcon(const std::vector<IndexedImage>& images);
    void setFocusOrder(const std::vector<Control*>& order);
    void show();
    // Closes the window and ends the program: no game event runs afterwards.
    void closeAndEnd();
};

// A frame: a bordered area with an optional caption that holds controls.
class Frame : public Control {
public:
    Frame(Control& parent, std::string name);
    void setCaption(const std::string& caption);
    std::string caption() const;
    void setBackColor(Color c);
    void setForeColor(Color c);
    void setFont(const Font& f);
private:
    FrameWidget* frame() const;
};

class Label : public Control {
public:
    Label(Control& parent, std::string name);
    void setCaption(const std::string& caption);
    std::string caption() const;
    void setBackColor(Color c);
    void setTransparent();
    void setForeColor(Color c);
    Color foreColor() const;
    void setFont(const Font& f);
    void setAlignment(Align a);
    // Spoken as "prefix: caption", kept in step with the caption. Either
    // way a screen reader is told of every new caption, as a change of name.
    void setSpokenPrefix(const std::string& prefix);
    // A screen reader says each caption as it is set, wherever the focus is.
    void setAnnounced();
private:
    std::string spokenPrefix_;
    bool announced_ = false;
};

// A push button; "&" in its caption marks the access key.
class Button : public Control {
public:
    Button(Control& parent, std::string name);
    void setCaption(const std::string& caption);
    std::string caption() const;   // with its "&"
    void setBackColor(Color c);
    void setFont(const Font& f);
    void click();
    std::function<void()> onClick;
};

// A picture box that keeps what is drawn in it, also while hidden and
// before the window is first shown.
class PictureBox : public Control {
public:
    PictureBox(Control& parent, std::string name);
    void setBackColor(Color c);
    void setForeColor(Color c);
    void setFont(const Font& f);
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
    void setPicture(const std::vector<IndexedImage>& sizes);
    // Loads an icon file as the picture, its first image at its own size and
    // any others for higher pixel ratios; false, and nothing changed, when
    // it is missing or not a readable picture.
    bool loadPicture(const std::string& path);
    void setPictureFrom(const PictureBox& other);
    // What the box shows, in words; clearing the box forgets it. A box that
    // takes clicks is spoken as covered, showing its contents, or taken off;
    // one that answers keys and has the focus says what it now shows.
    void setSpokenContents(const std::string& contents);

    // The Click event: the left button pressed and released over the box. A
    // box with a Click event is spoken as a button, one without as a picture.
    void setOnClick(std::function<void()> handler);
    // A key on the box while it has the focus; a held key presses it once.
    // A screen reader's press action comes as BoxKey::Press too. A box that
    // answers keys shows a focus frame while it has the keyboard focus.
    void setOnKey(std::function<void(BoxKey)> handler);
private:
    PictureWidget* picture() const;
};

// A control array indexed from 1, as the game numbers its boxes.
template <typename T, int N>
class ControlArray {
public:
    template <typename Make>
    explicit ControlArray(Make make) : items_(build(make, std::make_integer_sequence<int, N>{})) {}
    T& operator()(int index) { assert(index >= 1 && index <= N); return items_[static_cast<size_t>(index - 1)]; }
    const T& operator()(int index) const { assert(index >= 1 && index <= N); return items_[static_cast<size_t>(index - 1)]; }
    static constexpr int size() { return N; }
private:
    template <typename Make, int... I>
    static std::array<T, N> build(Make& make, std::integer_sequence<int, I...>) { return {make(I + 1)...}; }
    std::array<T, N> items_;
};

} // namespace ui
