// The window's content tables, filled from the kinds' rows (rules/kinds.cpp).
#include "app/frmPairwickGame.h"

#include "rules/kinds.h"

void frmPairwickGame::LoadContentTables()
{
    const PerPair<PairContents>& digits = ContentKindRowOf(ContentKind::Digit).pairs;
    const PerPair<PairContents>& symbols = ContentKindRowOf(ContentKind::Symbol).pairs;
    const PerPair<PairContents>& shapes = ContentKindRowOf(ContentKind::Shape).pairs;
    const PerPair<PairContents>& crossedLines = ContentKindRowOf(ContentKind::Lines).pairs;
    const auto pair = [](const PerPair<PairContents>& kind, int k) -> const PairContents& {
        return kind[static_cast<std::size_t>(k - 1)];
    };
    const auto segment = [](const PairContents& figure, int s) { return figure.segments[static_cast<std::size_t>(s - 1)]; };

    for (int k = 1; k <= kPairs; ++k) intDigits(k) = pair(digits, k).digit;
    for (int k = 1; k <= kPairs; ++k) strSymbols(k) = pair(symbols, k).text;
    for (int k = 1; k <= kPairs; ++k)
        for (int s = 1; s <= kSegments; ++s) strShapes(s, k) = segment(pair(shapes, k), s);
    strShapeExtra1 = segment(pair(shapes, kHexagon), 5);
    strShapeExtra2 = segment(pair(shapes, kHexagon), 6);
    for (int k = 1; k <= kPairs; ++k)
        for (int s = 1; s <= kSegments; ++s) strCrossedLines(s, k) = segment(pair(crossedLines, k), s);
}
