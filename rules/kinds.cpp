// What each pair shows in each kind of contents: the kinds' rows, checked
// when the game is built.
#include "rules/kinds.h"

#include <cassert>

namespace {

// Marks the places of a table given too few rows, which the count's own
// message reports; the checks of the rows below pass them over. No pair
// shows a negative digit.
constexpr PairContents kNoRow{.digit = -1};

// The rows of a table that holds one row for each pair of the board.
template <std::size_t N>
constexpr PerPair<PairContents> onePerPair(const PairContents (&rows)[N])
{
    static_assert(N == kPairs,
                  "every content kind in rules/kinds.cpp has one row for each pair of the board, "
                  "kPairs = kBoardColumns * kBoardRows / 2 (rules/board.h): add or remove rows there, or change the board back");
    PerPair<PairContents> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = i < N ? rows[i] : kNoRow;
    return table;
}

template <std::size_t N>
constexpr std::array<ContentKindRow, kContentKinds> onePerKind(const ContentKindRow (&rows)[N])
{
    static_assert(N == kContentKinds,
                  "rules/kinds.cpp has one row for each value of the enum ContentKind (rules/content_kind.h): "
                  "add or remove rows");
    std::array<ContentKindRow, kContentKinds> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i < N) {
            table[i] = rows[i];
        } else {
            table[i].kind = static_cast<ContentKind>(i);
            table[i].pairs.fill(kNoRow);
        }
    }
    return table;
}

constexpr auto kKinds = onePerKind({
    {ContentKind::Digit, "Digit", GAME_TEXT("Contents", "Match Digits"), ContentKind::Symbol, onePerPair({
        {.digit = 0},
        {.digit = 1},
        {.digit = 2},
        {.digit = 3},
        {.digit = 4},
        {.digit = 5},
        {.digit = 6},
        {.digit = 7},
        {.digit = 8},
        {.digit = 9},
    })},
    // A symbol stands where a printed digit stands: one blank, then the symbol.
    {ContentKind::Symbol, "Symbol", GAME_TEXT("Contents", "Match Symbols"), ContentKind::Shape, onePerPair({
        {.text = " ~", .spoken = GAME_TEXT("Contents", "tilde")},
        {.text = " !", .spoken = GAME_TEXT("Contents", "exclamation mark")},
        {.text = " @", .spoken = GAME_TEXT("Contents", "at sign")},
        {.text = " #", .spoken = GAME_TEXT("Contents", "number sign")},
        {.text = " $", .spoken = GAME_TEXT("Contents", "dollar sign")},
        {.text = " %", .spoken = GAME_TEXT("Contents", "percent sign")},
        {.text = " &", .spoken = GAME_TEXT("Contents", "ampersand")},
        {.text = " *", .spoken = GAME_TEXT("Contents", "asterisk")},
        {.text = " +", .spoken = GAME_TEXT("Contents", "plus sign")},
        {.text = " \\", .spoken = GAME_TEXT("Contents", "backslash")},
    })},
    // Closed outlines: every segment starts where the one before it ends.
    {ContentKind::Shape, "Shape", GAME_TEXT("Contents", "Match Shapes"), ContentKind::Lines, onePerPair({
        {.segments = {" 3 3 3-3", " 3-3-3-3", "-3-3-3 3", "-3 3 3 3"}, .spoken = GAME_TEXT("Contents", "a square")},
        {.segments = {" 2 4 2-4", " 2-4-2-4", "-2-4-2 4", "-2 4 2 4"}, .spoken = GAME_TEXT("Contents", "an upright rectangle")},
        {.segments = {" 0 4 4 0", " 4 0 0-4", " 0-4-4 0", "-4 0 0 4"}, .spoken = GAME_TEXT("Contents", "a diamond")},
        {.segments = {" 0 4 2 0", " 2 0 0-4", " 0-4-2 0", "-2 0 0 4"}, .spoken = GAME_TEXT("Contents", "a narrow rhombus")},
        {.segments = {" 4 1 2-2", " 2-2-4-2", "-4-2-2 1", "-2 1 4 1"}, .spoken = GAME_TEXT("Contents", "a parallelogram")},
        {.segments = {" 2 3 4-3", " 4-3-4-3", "-4-3-2 3", "-2 3 2 3"}, .spoken = GAME_TEXT("Contents", "a trapezoid")},
        {.segments = {" 0 4 4 2", " 4 2 0-4", " 0-4-4 2", "-4 2 0 4"}, .spoken = GAME_TEXT("Contents", "a kite")},
        {.segments = {" 0 4 4-3", " 4-3-4-3", "-4-3 0 4", " 0 4 4-3"}, .spoken = GAME_TEXT("Contents", "a triangle")},
        {.segments = {" 4-3-3-3", "-3-3-3 4", "-3 4 4-3", " 4-3-3-3"}, .spoken = GAME_TEXT("Contents", "a right triangle")},
        {.segments = {" 2 3 4 0", " 4 0 2-3", " 2-3-2-3", "-2-3-4 0", "-4 0-2 3", "-2 3 2 3"}, .spoken = GAME_TEXT("Contents", "a hexagon")},
    })},
    // Lines through the centre of the box; several figures draw a line twice.
    {ContentKind::Lines, "Lines", GAME_TEXT("Contents", "Match Crossed Lines"), ContentKind::Digit, onePerPair({
        {.segments = {" 0 2 0-2", " 2 0-2 0", " 0 2 0-2", " 2 0-2 0"}, .spoken = GAME_TEXT("Contents", "a small plus")},
        {.segments = {" 2 2-2-2", " 2-2-2 2", " 2 2-2-2", " 2-2-2 2"}, .spoken = GAME_TEXT("Contents", "a small cross")},
        {.segments = {" 0 2 0-2", " 2 0-2 0", " 2 2-2-2", " 2-2-2 2"}, .spoken = GAME_TEXT("Contents", "a small star")},
        {.segments = {" 0 4 0-4", " 4 0-4 0", " 0 4 0-4", " 4 0-4 0"}, .spoken = GAME_TEXT("Contents", "a large plus")},
        {.segments = {" 4 4-4-4", " 4-4-4 4", " 4 4-4-4", " 4-4-4 4"}, .spoken = GAME_TEXT("Contents", "a large cross")},
        {.segments = {" 0 4 0-4", " 4 0-4 0", " 4 4-4-4", " 4-4-4 4"}, .spoken = GAME_TEXT("Contents", "a large star")},
        {.segments = {" 0 2 0-2", " 2 0-2 0", " 4 4-4-4", " 4-4-4 4"}, .spoken = GAME_TEXT("Contents", "a small plus in a large cross")},
        {.segments = {" 0 4 0-4", " 4 0-4 0", " 2 2-2-2", " 2-2-2 2"}, .spoken = GAME_TEXT("Contents", "a large plus with a small cross")},
        {.segments = {" 0 4 0-4", " 0 4 0-4", " 2 2-2-2", " 2-2-2 2"}, .spoken = GAME_TEXT("Contents", "a long upright line with a small cross")},
        {.segments = {" 4 0-4 0", " 4 0-4 0", " 2 2-2-2", " 2-2-2 2"}, .spoken = GAME_TEXT("Contents", "a long level line with a small cross")},
    })},
});

// The segments a row names, in order, up to the first empty place.
constexpr int segmentCount(const PairContents& pair)
{
    int n = 0;
    while (n < kMostSegments && pair.segments[static_cast<std::size_t>(n)]) ++n;
    return n;
}

// A row holds what its kind shows and nothing else: a digit's row no text,
// a symbol's row its text, a figure's row four to six valid segment texts
// with no gap between them.
constexpr bool fitsItsKind(ContentKind kind, const PairContents& pair)
{
    const bool spoken = pair.spoken.source && *pair.spoken.source;
    if (spoken != (kind != ContentKind::Digit)) return false;
    const int n = segmentCount(pair);
    for (int s = n; s < kMostSegments; ++s)
        if (pair.segments[static_cast<std::size_t>(s)]) return false;
    for (int s = 0; s < n; ++s)
        if (!IsSegmentText(pair.segments[static_cast<std::size_t>(s)])) return false;
    switch (kind) {
    case ContentKind::Digit: return pair.digit >= 0 && pair.digit <= 9 && !pair.text && n == 0;
    case ContentKind::Symbol: return pair.text && n == 0;
    case ContentKind::Shape:
    case ContentKind::Lines: return !pair.text && n >= kSegments;
    }
    return false;
}

constexpr bool rowsAreInTheirPlaces()
{
    for (int i = 0; i < kContentKinds; ++i)
        if (kKinds[static_cast<std::size_t>(i)].kind != static_cast<ContentKind>(i)) return false;
    return true;
}
static_assert(rowsAreInTheirPlaces(), "the rows of kKinds stand in the order of the enum ContentKind (rules/content_kind.h)");

constexpr bool everyPairFitsItsKind()
{
    for (const ContentKindRow& row : kKinds)
        for (const PairContents& pair : row.pairs)
            if (pair.digit != kNoRow.digit && !fitsItsKind(row.kind, pair)) return false;
    return true;
}
static_assert(everyPairFitsItsKind(),
              "every pair of rules/kinds.cpp has its spoken name (a digit is said as itself) and what its kind "
              "shows: a digit, a text, "
              "or four to six segment texts of eight characters (a blank or '-' and a digit 0 to 4, four times)");

// The window holds four segments of each figure, and the hexagon's fifth
// and sixth on their own.
constexpr bool figuresFitTheWindowsTables()
{
    for (const ContentKindRow& row : kKinds)
        for (std::size_t i = 0; i < row.pairs.size(); ++i) {
            const int n = segmentCount(row.pairs[i]);
            const bool hexagon = row.kind == ContentKind::Shape && static_cast<int>(i) + 1 == kHexagon;
            if (n != 0 && n != (hexagon ? kMostSegments : kSegments)) return false;
        }
    return true;
}
static_assert(figuresFitTheWindowsTables(),
              "every figure of rules/kinds.cpp has four segments, but shape figure kHexagon (rules/kinds.h), the hexagon, six");

} // namespace

const ContentKindRow& ContentKindRowOf(ContentKind kind)
{
    const auto i = static_cast<std::size_t>(kind);
    assert(i < kKinds.size());
    return kKinds[i];
}

