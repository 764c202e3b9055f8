// What each kind of contents shows for each pair: its caption, its spoken
// names, and its digits, texts or segments. The rows themselves are in
// rules/kinds.cpp; the window's tables are filled from them once, at start
// (contents/tables.cpp).
#pragma once

#include "rules/board.h"
#include "rules/content_kind.h"
#include "core/text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A segment text is eight characters, four fields of two: x1 y1 x2 y2, each
// a blank or a minus sign and then one digit. The grid reaches 4 each way.
inline constexpr int kGridReach = 4;

constexpr bool IsSegmentText(std::string_view text)
{
    if (text.size() != 8) return false;
    for (std::size_t f = 0; f < 8; f += 2)
        if ((text[f] != ' ' && text[f] != '-') || text[f + 1] < '0' || text[f + 1] > '0' + kGridReach) return false;
    return true;
}

inline constexpr int kMostSegments = 6;   // the hexagon's: four, and two that close it

// What one pair is in one kind: what the box shows, one of a printed digit
// (Digit), a printed text (Symbol) or the texts of four to six segments
// (Shape, Lines); and the words a screen reader says for it, which for a
// digit are the digit itself.
struct PairContents {
    std::int16_t digit = 0;
    const char* text = nullptr;
    std::array<const char*, kMostSegments> segments{};
    core::Text spoken{};
};

// The shape that closes its outline with a fifth and a sixth segment,
// which the window also holds as strShapeExtra1 and strShapeExtra2.
inline constexpr int kHexagon = 10;

template <typename T>
using PerPair = std::array<T, static_cast<std::size_t>(kPairs)>;

// One kind: its name as the game's rules write it ("Digit"), the caption of
// the board frame while it is shown, the kind that Change Contents turns it
// into, and its contents for pairs 1 to kPairs, in order.
struct ContentKindRow {
    ContentKind kind;
    const char* name;
    core::Text caption;
    ContentKind next;
    PerPair<PairContents> pairs;
};

const ContentKindRow& ContentKindRowOf(ContentKind kind);

// "Digit", "Symbol", "Shape" or "Lines".
inline std::string ContentKindName(ContentKind kind) { return ContentKindRowOf(kind).name; }
