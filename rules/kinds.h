// What each kind of contents shows for each pair: its caption, its spoken
// names, and what each pair shows, a digit, a text or a figure. The rows
// themselves are in rules/kinds.cpp; the window's tables are views onto
// them, bound once, at start (contents/tables.cpp).
#pragma once

#include "rules/board.h"
#include "rules/content_kind.h"
#include "core/text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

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

// What a box shows for one pair, as its row writes it; the box is drawn
// from this alone, whatever the kind: a digit, printed as a number is (a
// blank where its sign would stand, then the digit); a text, printed as it
// stands; or a figure, the texts of its four to six segments in the order
// they are drawn.
struct PrintedDigit {
    std::int16_t value = 0;
};
struct PrintedText {
    const char* text = nullptr;
};
struct Figure {
    std::array<const char*, kMostSegments> segments{};
};
using PairShows = std::variant<PrintedDigit, PrintedText, Figure>;

// For std::visit over what a pair shows: one handler for each thing it can
// be, so that a thing without one stops the build.
template <typename... Handlers>
struct ForEachShown : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers>
ForEachShown(Handlers...) -> ForEachShown<Handlers...>;

// What one pair is in one kind: what its box shows, and the words a screen
// reader says for it, which for a digit are the digit itself.
struct PairContents {
    PairShows shows;
    core::Text spoken{};
};

// The shape that closes its outline with a fifth and a sixth segment,
// which the window names strShapeExtra1 and strShapeExtra2.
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
// Pair 1 to kPairs of a kind.
const PairContents& PairContentsOf(ContentKind kind, int pair);

// "Digit", "Symbol", ...: the name in the kind's row.
inline std::string ContentKindName(ContentKind kind) { return ContentKindRowOf(kind).name; }

// The window's content tables, as it names them (intDigits, strSymbols,
// strShapes, strShapeExtra1 and 2, strCrossedLines): views onto one kind's
// row, bound to it once, that read it in place, one-based as the game
// counts. The rows are the one copy of what the pairs show.
class PairDigits {
public:
    void bindTo(ContentKind kind) { row_ = &ContentKindRowOf(kind); }
    std::int16_t operator()(int pair) const;
private:
    const ContentKindRow* row_ = nullptr;
};
class PairTexts {
public:
    void bindTo(ContentKind kind) { row_ = &ContentKindRowOf(kind); }
    std::string operator()(int pair) const;
private:
    const ContentKindRow* row_ = nullptr;
};
// Segment s of each figure of a kind (strShapes(s, k): s from 1 to kSegments).
class FigureSegments {
public:
    void bindTo(ContentKind kind) { row_ = &ContentKindRowOf(kind); }
    std::string operator()(int segment, int pair) const;
private:
    const ContentKindRow* row_ = nullptr;
};
// One segment of one figure.
class FigureSegment {
public:
    void bindTo(ContentKind kind, int pair, int segment);
    std::string operator()() const;
private:
    FigureSegments figures_;
    int pair_ = 0, segment_ = 0;
};
