// The boxes' coordinate system, the ordered board, and drawing a box face
// up in the current content kind.
#include "app/frmPairwickGame.h"

#include "contents/spoken.h"
#include "base/text.h"

namespace {

struct ContentKind {
    const char* kind;
    const char* caption;
    const char* next;
};

// The cycle of Change Contents, with the caption of the board frame.
constexpr ContentKind kKinds[] = {
    {"Digit", "Match Digits", "Symbol"},
    {"Symbol", "Match Symbols", "Shape"},
    {"Shape", "Match Shapes", "Lines"},
    {"Lines", "Match Crossed Lines", "Digit"},
};

// Grid units count from the centre of the box, 6.6 units of the box a step.
std::int16_t gridToX(long v) { return base::roundToInteger(static_cast<double>(v) * 6.6 + 33); }
std::int16_t gridToY(long v) { return base::roundToInteger(static_cast<double>(v) * 6.6 - 33); }

} // namespace

void frmPairwickGame::SetBoxScales()
{
    // x from 0 to 66 across the inner area, y from 0 down to -66: one unit a pixel.
    for (intBox = 1; intBox <= kBoxes; ++intBox) picBox(intBox).setScale(0, 0, 66, -66);
}

void frmPairwickGame::ShowBoardInOrder()
{
    for (intBox = 1; intBox <= kBoxes; ++intBox) {
        intBoard(intBox) = static_cast<std::int16_t>(intBox <= kPairs ? intBox : intBox - kPairs);
        DrawBox();
    }
}

void frmPairwickGame::ClearAllBoxes()
{
    for (int k = 1; k <= kBoxes; ++k) picBox(k).clear();
}

void frmPairwickGame::NextContentKind()
{
    for (const auto& k : kKinds) {
        if (strContentKind == k.kind) {
            strContentKind = k.next;
            for (const auto& next : kKinds)
                if (strContentKind == next.kind) frameBoxArray.setCaption(next.caption);
            break;
        }
    }
    ShowBoardInOrder();
}

void frmPairwickGame::DrawBox()
{
    ui::PictureBox& box = picBox(intBox);
    const int pair = intBoard(intBox);
    box.clear();
    if (strContentKind == "Digit") box.printNumber(intDigits(pair));
    else if (strContentKind == "Symbol") box.print(strSymbols(pair));
    else if (strContentKind == "Shape" || strContentKind == "Lines") DrawFigure();
    box.setSpokenContents(SpokenContents(strContentKind, pair));
}

void frmPairwickGame::DrawFigure()
{
    const int pair = intBoard(intBox);
    const bool shape = strContentKind == "Shape";
    for (int s = 1; s <= kSegments; ++s) DrawSegment(shape ? strShapes(s, pair) : strCrossedLines(s, pair));
    if (shape && pair == 10) {
        DrawSegment(strShapeExtra1);
        DrawSegment(strShapeExtra2);
    }
}

void frmPairwickGame::DrawSegment(const std::string& segment)
{
    // A band two units wide: four strokes set one unit apart.
    const std::int16_t x1 = gridToX(base::textToNumber(base::partOfText(segment, 1, 2)));
    const std::int16_t y1 = gridToY(base::textToNumber(base::partOfText(segment, 3, 2)));
    const std::int16_t x2 = gridToX(base::textToNumber(base::partOfText(segment, 5, 2)));
    const std::int16_t y2 = gridToY(base::textToNumber(base::partOfText(segment, 7, 2)));
    ui::PictureBox& box = picBox(intBox);
    box.line(x1, y1, x2, y2);
    box.line(x1, y1 - 1, x2, y2 - 1);
    box.line(x1 - 1, y1 - 1, x2 - 1, y2 - 1);
    box.line(x1 - 1, y1, x2 - 1, y2);
}
