// The toolkit's side of the controls: Qt widgets that paint exactly what the
// game asks for. Only ui/ sees this file.
#pragma once

#include "core/types.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace ui {

// The window: closing it, by Exit or its close box, ends the program.
class WindowWidget : public QWidget {
public:
    WindowWidget();
protected:
    void closeEvent(QCloseEvent* event) override;
};

class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget* parent);
    QString caption;
    QColor back{255, 255, 255};
    QColor fore{0, 0, 0};
protected:
    void paintEvent(QPaintEvent*) override;
};

// A label whose caption is drawn in its own font, or smaller when it would
// not fit ("1000" tries in a label laid out for three digits): never cut off.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent);
    void setOwnFont(const QFont& font);
    // After a new caption or size. Until its window is first shown, the
    // label only notes that it is to be fitted: measuring opens the font,
    // which the window need not wait for to appear. fitAll() does them once
    // it is shown, before its first paint.
    void fit();
    static void fitAll(QWidget* window);
    // The font its caption is drawn in: its own one, or the largest smaller
    // size in pixels, down to 6, in which the text fits the room.
    static QFont fitted(const QFont& own, const QString& text, int room);
    // Where the game puts the label, in its parent.
    void setPlace(const QRect& place);
    // Room to grow into, in its parent, for a caption that does not fit its
    // place in its own font: the label grows, down and away from the side
    // its text stands against, so that the text stays where it is. The
    // label beside it (its number) moves along when the room is not enough,
    // no further right than `besideRight`, keeping `gap` pixels between.
    // Only what no room holds is drawn narrower, then smaller, on the line
    // its own font stands on.
    void setRoom(const QRect& room, CaptionLabel* beside, int besideRight, int gap);
protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
private:
    void fitNow();
    void arrange();
    // What it drew, for the last few captions: a label with a back colour
    // of its own paints every pixel of itself, and a caption that comes
    // back is drawn again by copying those pixels.
    struct Drawn {
        QString text;
        QFont font;
        QColor fore, back;
        QSize size;
        Qt::Alignment alignment;
        bool enabled;
        QImage pixels;
    };
    std::vector<Drawn> drawn_;   // the latest last
    QStringList seen_;           // the last few captions drawn without being kept
    static QFont fitted(const QFont& own, const QString& ownKey, const QString& text, int room);
    std::optional<QFont> ownFont_;
    QString ownKey_;   // its own font, as the fits it has had are known by
    bool fitPending_ = false;
    // What the font was last fitted for, -1 for nothing yet: nothing to do
    // while both stay.
    QString fittedText_;
    int fittedRoom_ = -1;
    std::optional<QRect> place_;   // none: placed by no one, or as it is
    std::optional<QRect> room_;
    CaptionLabel* beside_ = nullptr;
    int besideRight_ = 0, gap_ = 0;
    QString arrangedText_;
    bool arranging_ = false;
};

// A push button whose access key clicks it at once, every time it is
// pressed, rather than after the toolkit's animated press; Enter clicks it
// when it has the focus, as Space does.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(QWidget* parent);
protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A picture box keeps what is drawn in it in user terms (the picture, the
// printed texts, the strokes) and renders that at the screen's pixel ratio:
// pixel for pixel at 1, crisp at 2.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QWidget* parent);

    void setBack(const QColor& c);
    void setBorder(bool on);
    void setScale(double left, double top, double right, double bottom);
    void clear();
    void print(const QString& text);
    void line(double x1, double y1, double x2, double y2);
    // The picture in one or more sizes, for screens of each pixel ratio,
    // and its own size (an icon is shared, not copied).
    void setPicture(const QIcon& sizes, QSize ownSize);
    void setPictureFrom(const PictureWidget& other);

    // What the box shows inside its border, at the widget's pixel ratio.
    const QImage& canvas();
    // The same at any pixel ratio.
    QImage render(qreal ratio);
    QRect innerRect() const;
    // The focus frame is on show: the box answers keys, has the keyboard
    // focus, and its window is the active one; for a box that shows it to a
    // keyboard player only, while the player is using the keyboard.
    bool showsFocus() const;

    QColor fore{0, 0, 0};
    std::function<void()> clicked;
    std::function<bool(const core::Key&)> keyed;   // true when the key was taken
    bool focusFrameForKeyboardOnly = false;
    QString spokenContents;
    // A screen reader hears of new contents once for each command, however
    // many steps drew them: Abort redraws the board twenty boxes at a time,
    // and a screen reader swamped with events drops the ones it finds least
    // urgent, the command's own announcement among them.
    void tellNewContents();
    std::function<QString()> describe;   // the description, when it is not the contents alone

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Printed {
        QPoint at;       // top-left of the text, in pixels of the box
        QString text;
        QFont font;
        QColor colour;
    };

    void ensureSize();
    void changed();
    void settleLine();
    QPoint toPixel(double x, double y) const;

    bool tellingPending_ = false;
    QString toldContents_;         // as a screen reader was last told
    QSize size_;                   // the inner area, in logical pixels
    QIcon picture_;                // picks the size for the pixel ratio
    QSize pictureSize_;            // its own size, in logical pixels
    std::vector<Printed> printed_;
    QImage strokes_;               // lines, at one pixel a unit, transparent elsewhere
    QImage canvas_;
    bool canvasStale_ = true;
    bool blank_ = false;           // nothing printed or drawn since the last clear
    bool stroked_ = false;         // a line drawn since the last clear
    QColor back_{255, 255, 255};
    bool border_ = false;
    bool scaleSet_ = false;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    double currentX_ = 0, currentY_ = 0;
    std::optional<QFont> lineFont_;   // a printed line still to move the position down by its height

    bool pressed_ = false;
    bool lastReleaseClicked_ = false;
};

// Roles and descriptions for a screen reader, for the widgets of our own.
void installAccessibility();

// Whether the player's last press was of a key rather than of a mouse
// button, told from every event the application gets once installed.
void installInputWatch();
bool keyboardInUse();

// Fusion, with access keys always underlined and buttons painted flat in
// their own back colour with a classic bevel.
void installLook();

} // namespace ui
