// What each pair shows: its digit, its symbol, and the segments of its
// shape and crossed-lines figures.
#include "app/frmPairwickGame.h"

namespace {

// A symbol stands where a printed digit stands: one blank, then the symbol.
const char* const kSymbols[kPairs] = {" ~", " !", " @", " #", " $", " %", " &", " *", " +", " \\"};

// Segment s of figure k, as four signed grid values x1 y1 x2 y2.
const char* const kShapes[kPairs][kSegments] = {
    {" 3 3 3-3", " 3-3-3-3", "-3-3-3 3", "-3 3 3 3"},   // square
    {" 2 4 2-4", " 2-4-2-4", "-2-4-2 4", "-2 4 2 4"},   // upright rectangle
    {" 0 4 4 0", " 4 0 0-4", " 0-4-4 0", "-4 0 0 4"},   // diamond
    {" 0 4 2 0", " 2 0 0-4", " 0-4-2 0", "-2 0 0 4"},   // narrow rhombus
    {" 4 1 2-2", " 2-2-4-2", "-4-2-2 1", "-2 1 4 1"},   // parallelogram
    {" 2 3 4-3", " 4-3-4-3", "-4-3-2 3", "-2 3 2 3"},   // trapezoid
    {" 0 4 4 2", " 4 2 0-4", " 0-4-4 2", "-4 2 0 4"},   // kite
    {" 0 4 4-3", " 4-3-4-3", "-4-3 0 4", " 0 4 4-3"},   // triangle
    {" 4-3-3-3", "-3-3-3 4", "-3 4 4-3", " 4-3-3-3"},   // right triangle
    {" 2 3 4 0", " 4 0 2-3", " 2-3-2-3", "-2-3-4 0"},   // hexagon, closed by the two extras
};

const char* const kCrossedLines[kPairs][kSegments] = {
    {" 0 2 0-2", " 2 0-2 0", " 0 2 0-2", " 2 0-2 0"},   // small +
    {" 2 2-2-2", " 2-2-2 2", " 2 2-2-2", " 2-2-2 2"},   // small x
    {" 0 2 0-2", " 2 0-2 0", " 2 2-2-2", " 2-2-2 2"},   // small star
    {" 0 4 0-4", " 4 0-4 0", " 0 4 0-4", " 4 0-4 0"},   // large +
    {" 4 4-4-4", " 4-4-4 4", " 4 4-4-4", " 4-4-4 4"},   // large x
    {" 0 4 0-4", " 4 0-4 0", " 4 4-4-4", " 4-4-4 4"},   // large star
    {" 0 2 0-2", " 2 0-2 0", " 4 4-4-4", " 4-4-4 4"},   // small + in a large x
    {" 0 4 0-4", " 4 0-4 0", " 2 2-2-2", " 2-2-2 2"},   // large + with a small x
    {" 0 4 0-4", " 0 4 0-4", " 2 2-2-2", " 2-2-2 2"},   // long vertical with a small x
    {" 4 0-4 0", " 4 0-4 0", " 2 2-2-2", " 2-2-2 2"},   // long horizontal with a small x
};

} // namespace

void frmPairwickGame::LoadContentTables()
{
    for (int k = 1; k <= kPairs; ++k) intDigits(k) = static_cast<std::int16_t>(k - 1);
    for (int k = 1; k <= kPairs; ++k) strSymbols(k) = kSymbols[k - 1];
    for (int k = 1; k <= kPairs; ++k)
        for (int s = 1; s <= kSegments; ++s) strShapes(s, k) = kShapes[k - 1][s - 1];
    strShapeExtra1 = "-4 0-2 3";
    strShapeExtra2 = "-2 3 2 3";
    for (int k = 1; k <= kPairs; ++k)
        for (int s = 1; s <= kSegments; ++s) strCrossedLines(s, k) = kCrossedLines[k - 1][s - 1];
}
