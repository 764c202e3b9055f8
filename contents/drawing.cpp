// The boxes' coordinate system, the ordered board, and drawing a box face
// up in the current content kind.
#include "app/frmPairwickGame.h"

#include "rules/kinds.h"
#include "contents/spoken.h"
#include "base/text.h"

namespace {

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
        intBoard(intBox) = static_cast<std::int16_t>(PairInOrder(intBox));
        DrawBox();
    }
}

void frmPairwickGame::ClearAllBoxes()
{
    for (int k = 1; k <= kBoxes; ++k) picBox(k).clear();
}

void frmPairwickGame::NextContentKind()
{
    const ContentKindRow& next = ContentKindRowOf(ContentKindRowOf(strContentKind).next);
    strContentKind = next.kind;
    frameBoxArray.setCaption(CaptionOf(next.kind));
    ShowBoardInOrder();
}

std::string frmPairwickGame::CaptionOf(ContentKind kind) const { return text(ContentKindRowOf(kind).caption); }

void frmPairwickGame::DrawBox()
{
    ui::PictureBox& box = picBox(intBox);
    const int pair = intBoard(intBox);
    box.clear();
    // What the pair's row says it shows tells how it is drawn, whatever the kind.
    std::visit(ForEachShown{
                   [&](const PrintedDigit& digit) { box.printNumber(digit.value); },
                   [&](const PrintedText& text) { box.print(text.text); },
                   [&](const Figure&) { DrawFigure(); },
               },
               PairContentsOf(strContentKind, pair).shows);
    box.setSpokenContents(SpokenContents(services.texts, strContentKind, pair));
}

void frmPairwickGame::DrawFigure()
{
    // Its segments in order: four, or the hexagon's six. A printed pair has none.
    const auto* figure = std::get_if<Figure>(&PairContentsOf(strContentKind, intBoard(intBox)).shows);
    if (!figure) return;
    for (const char* segment : figure->segments) {
        if (!segment) break;
        DrawSegment(segment);
    }
}

void frmPairwickGame::DrawSegment(const std::string& segment)
{
    // Four fields of two characters, x1 y1 x2 y2 (rules/kinds.h).
    const auto field = [&segment](int f) { return base::textToNumber(base::partOfText(segment, 2 * f - 1, 2)); };
    // A band two units wide: four strokes set one unit apart.
    const std::int16_t x1 = gridToX(field(1));
    const std::int16_t y1 = gridToY(field(2));
    const std::int16_t x2 = gridToX(field(3));
    const std::int16_t y2 = gridToY(field(4));
    ui::PictureBox& box = picBox(intBox);
    box.line(x1, y1, x2, y2);
    box.line(x1, y1 - 1, x2, y2 - 1);
    box.line(x1 - 1, y1 - 1, x2 - 1, y2 - 1);
    box.line(x1 - 1, y1, x2 - 1, y2);
}
