// The labels of the window: a caption drawn in its own font, fitted to its room.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

#include <optional>

namespace ui {

// A label whose caption is drawn in its own font, or smaller when it would
// not fit ("1000" tries in a label laid out for three digits): never cut off.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent);
    void setOwnFont(const QFont& font);
    // The colour its caption is drawn in; none, the desktop's text colour.
    // It is the label's own, not its palette's: the message line takes a
    // new colour with many a message, and a new palette costs a widget far
    // more than the drawing it changes.
    void setTextColour(std::optional<QColor> colour);
    QColor textColour() const;
    // A back colour of its own, with which it paints every pixel of itself;
    // none, and what lies behind it shows.
    void setBackColour(std::optional<QColor> colour);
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
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
private:
    void fitNow();
    void arrange();
    // The caption as the style draws a label's, in its text colour.
    void drawCaption(QPainter& painter);
    // Its palette as it is now, with its own text colour in it.
    void takeTextPalette();
    std::optional<QColor> textColour_, backColour_;
    QPalette textPalette_;   // its palette, with its own text colour in it
    // A font as the label draws it: what the font leaves unset (its style,
    // say, or its spacing) as the label's parent has it, from the desktop.
    QFont asDrawn(const QFont& font) const;
    std::optional<QFont> ownFont_;
    QFont ownDrawn_;            // its own font, as drawn
    bool fitPending_ = false;
    bool fitsAtOnce_ = false;   // its window has been shown
    // What the font was last fitted for, -1 for nothing yet: nothing to do
    // while the text, the room and its own font as drawn stay.
    QString fittedText_;
    int fittedRoom_ = -1;
    QFont fittedFont_;
    std::optional<QRect> place_;   // none: placed by no one, or as it is
    std::optional<QRect> room_;
    CaptionLabel* beside_ = nullptr;
    int besideRight_ = 0, gap_ = 0;
    QString arrangedText_;
    bool arranging_ = false;
};

} // namespace ui
