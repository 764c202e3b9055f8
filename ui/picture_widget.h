// The picture boxes: the board's boxes and the two faces.
#pragma once

#include "core/types.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace ui {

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
    QImage canvas();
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
    // The whole box in device pixels, its border and what it shows, kept
    // for each look; what it shows, drawn afresh; what it shows now.
    QImage framed(qreal ratio);
    QImage drawInside(qreal ratio) const;
    const QImage& shown();
    // The border's width in device pixels, 0 for none.
    int borderPixels(qreal ratio) const;
    void settleLine();
    void showPickAtOnce(const std::function<void()>& pick);
    QPoint toPixel(double x, double y) const;

    bool tellingPending_ = false;
    QString toldContents_;         // as a screen reader was last told
    QSize size_;                   // the inner area, in logical pixels
    QIcon picture_;                // picks the size for the pixel ratio
    QSize pictureSize_;            // its own size, in logical pixels
    std::vector<Printed> printed_;
    QImage strokes_;               // lines, at one pixel a unit, transparent elsewhere
    QImage shown_;
    qreal shownRatio_ = 0;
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

} // namespace ui
