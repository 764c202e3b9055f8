// What each pair shows in each kind of contents: the kinds' rows, checked
// when the game is built.
#include "rules/kinds.h"

#include <cassert>

namespace {

// Marks the places of a table given too few rows, which the count's own
// message reports; the checks of the rows below pass them over. No pair
// shows a negative digit.
constexpr PairContents kNoRow{.shows = PrintedDigit{-1}};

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
        {.shows = PrintedDigit{0}},
        {.shows = PrintedDigit{1}},
        {.shows = PrintedDigit{2}},
        {.shows = PrintedDigit{3}},
        {.shows = PrintedDigit{4}},
        {.shows = PrintedDigit{5}},
        {.shows = PrintedDigit{6}},
        {.shows = PrintedDigit{7}},
        {.shows = PrintedDigit{8}},
        {.shows = PrintedDigit{9}},
    })},
    // A symbol stands where a printed digit stands: one blank, then the symbol.
    {ContentKind::Symbol, "Symbol", GAME_TEXT("Contents", "Match Symbols"), ContentKind::Shape, onePerPair({
        {.shows = PrintedText{" ~"}, .spoken = GAME_TEXT("Contents", "tilde")},
        {.shows = PrintedText{" !"}, .spoken = GAME_TEXT("Contents", "exclamation mark")},
        {.shows = PrintedText{" @"}, .spoken = GAME_TEXT("Contents", "at sign")},
        {.shows = PrintedText{" #"}, .spoken = GAME_TEXT("Contents", "number sign")},
        {.shows = PrintedText{" $"}, .spoken = GAME_TEXT("Contents", "dollar sign")},
        {.shows = PrintedText{" %"}, .spoken = GAME_TEXT("Contents", "percent sign")},
        {.shows = PrintedText{" &"}, .spoken = GAME_TEXT("Contents", "ampersand")},
        {.shows = PrintedText{" *"}, .spoken = GAME_TEXT("Contents", "asterisk")},
        {.shows = PrintedText{" +"}, .spoken = GAME_TEXT("Contents", "plus sign")},
        {.shows = PrintedText{" \\"}, .spoken = GAME_TEXT("Contents", "backslash")},
    })},
    // Closed outlines: every segment starts where the one before it ends.
    {ContentKind::Shape, "Shape", GAME_TEXT("Contents", "Match Shapes"), ContentKind::Lines, onePerPair({
        {.shows = Figure{{" 3 3 3-3", " 3-3-3-3", "-3-3-3 3", "-3 3 3 3"}}, .spoken = GAME_TEXT("Contents", "a square")},
        {.shows = Figure{{" 2 4 2-4", " 2-4-2-4", "-2-4-2 4", "-2 4 2 4"}}, .spoken = GAME_TEXT("Contents", "an upright rectangle")},
        {.shows = Figure{{" 0 4 4 0", " 4 0 0-4", " 0-4-4 0", "-4 0 0 4"}}, .spoken = GAME_TEXT("Contents", "a diamond")},
        {.shows = Figure{{" 0 4 2 0", " 2 0 0-4", " 0-4-2 0", "-2 0 0 4"}}, .spoken = GAME_TEXT("Contents", "a narrow rhombus")},
        {.shows = Figure{{" 4 1 2-2", " 2-2-4-2", "-4-2-2 1", "-2 1 4 1"}}, .spoken = GAME_TEXT("Contents", "a parallelogram")},
        {.shows = Figure{{" 2 3 4-3", " 4-3-4-3", "-4-3-2 3", "-2 3 2 3"}}, .spoken = GAME_TEXT("Contents", "a trapezoid")},
        {.shows = Figure{{" 0 4 4 2", " 4 2 0-4", " 0-4-4 2", "-4 2 0 4"}}, .spoken = GAME_TEXT("Contents", "a kite")},
        {.shows = Figure{{" 0 4 4-3", " 4-3-4-3", "-4-3 0 4", " 0 4 4-3"}}, .spoken = GAME_TEXT("Contents", "a triangle")},
        {.shows = Figure{{" 4-3-3-3", "-3-3-3 4", "-3 4 4-3", " 4-3-3-3"}}, .spoken = GAME_TEXT("Contents", "a right triangle")},
        {.shows = Figure{{" 2 3 4 0", " 4 0 2-3", " 2-3-2-3", "-2-3-4 0", "-4 0-2 3", "-2 3 2 3"}}, .spoken = GAME_TEXT("Contents", "a hexagon")},
    })},
    // Lines through the centre of the box; several figures draw a line twice.
    {ContentKind::Lines, "Lines", GAME_TEXT("Contents", "Match Crossed Lines"), ContentKind::Digit, onePerPair({
        {.shows = Figure{{" 0 2 0-2", " 2 0-2 0", " 0 2 0-2", " 2 0-2 0"}}, .spoken = GAME_TEXT("Contents", "a small plus")},
        {.shows = Figure{{" 2 2-2-2", " 2-2-2 2", " 2 2-2-2", " 2-2-2 2"}}, .spoken = GAME_TEXT("Contents", "a small cross")},
        {.shows = Figure{{" 0 2 0-2", " 2 0-2 0", " 2 2-2-2", " 2-2-2 2"}}, .spoken = GAME_TEXT("Contents", "a small star")},
        {.shows = Figure{{" 0 4 0-4", " 4 0-4 0", " 0 4 0-4", " 4 0-4 0"}}, .spoken = GAME_TEXT("Contents", "a large plus")},
        {.shows = Figure{{" 4 4-4-4", " 4-4-4 4", " 4 4-4-4", " 4-4-4 4"}}, .spoken = GAME_TEXT("Contents", "a large cross")},
        {.shows = Figure{{" 0 4 0-4", " 4 0-4 0", " 4 4-4-4", " 4-4-4 4"}}, .spoken = GAME_TEXT("Contents", "a large star")},
        {.shows = Figure{{" 0 2 0-2", " 2 0-2 0", " 4 4-4-4", " 4-4-4 4"}}, .spoken = GAME_TEXT("Contents", "a small plus in a large cross")},
        {.shows = Figure{{" 0 4 0-4", " 4 0-4 0", " 2 2-2-2", " 2-2-2 2"}}, .spoken = GAME_TEXT("Contents", "a large plus with a small cross")},
        {.shows = Figure{{" 0 4 0-4", " 0 4 0-4", " 2 2-2-2", " 2-2-2 2"}}, .spoken = GAME_TEXT("Contents", "a long upright line with a small cross")},
        {.shows = Figure{{" 4 0-4 0", " 4 0-4 0", " 2 2-2-2", " 2-2-2 2"}}, .spoken = GAME_TEXT("Contents", "a long level line with a small cross")},
    })},
});

constexpr bool isNoRow(const PairContents& pair)
{
    const auto* digit = std::get_if<PrintedDigit>(&pair.shows);
    return digit && digit->value == -1;
}

// The segments a figure names, in order, up to the first empty place.
constexpr int segmentCount(const Figure& figure)
{
    int n = 0;
    while (n < kMostSegments && figure.segments[static_cast<std::size_t>(n)]) ++n;
    return n;
}

// A pair holds something it can show: a digit from 0 to 9, said as itself;
// a text, with its spoken words; a figure of four to six valid segment
// texts with no gap between them, with its spoken words.
constexpr bool canBeShown(const PairContents& pair)
{
    const bool spoken = pair.spoken.source && *pair.spoken.source;
    return std::visit(ForEachShown{
                          [&](const PrintedDigit& digit) { return !spoken && digit.value >= 0 && digit.value <= 9; },
                          [&](const PrintedText& text) { return spoken && text.text && *text.text; },
                          [&](const Figure& figure) {
                              const int n = segmentCount(figure);
                              for (int s = n; s < kMostSegments; ++s)
                                  if (figure.segments[static_cast<std::size_t>(s)]) return false;
                              for (int s = 0; s < n; ++s)
                                  if (!IsSegmentText(figure.segments[static_cast<std::size_t>(s)])) return false;
                              return spoken && n >= kSegments;
                          },
                      },
                      pair.shows);
}

constexpr bool rowsAreInTheirPlaces()
{
    for (int i = 0; i < kContentKinds; ++i)
        if (kKinds[static_cast<std::size_t>(i)].kind != static_cast<ContentKind>(i)) return false;
    return true;
}
static_assert(rowsAreInTheirPlaces(), "the rows of kKinds stand in the order of the enum ContentKind (rules/content_kind.h)");

// Every pair can be shown, and all the pairs of a kind show the same sort
// of thing: digits, texts or figures.
constexpr bool everyPairFitsItsKind()
{
    for (const ContentKindRow& row : kKinds)
        for (const PairContents& pair : row.pairs)
            if (!isNoRow(pair) && (!canBeShown(pair) || pair.shows.index() != row.pairs[0].shows.index())) return false;
    return true;
}
static_assert(everyPairFitsItsKind(),
              "every pair of rules/kinds.cpp has its spoken name (a digit is said as itself) and what it shows, "
              "the same sort of thing as the other pairs of its kind: a digit from 0 to 9, a text, "
              "or four to six segment texts of eight characters (a blank or '-' and a digit 0 to 4, four times)");

// The window's tables of the shapes and the crossed lines hold four
// segments of each figure, and the hexagon's fifth and sixth on their own.
constexpr bool figuresFitTheWindowsTables()
{
    for (const ContentKind kind : {ContentKind::Shape, ContentKind::Lines}) {
        const ContentKindRow& row = kKinds[static_cast<std::size_t>(kind)];
        for (std::size_t i = 0; i < row.pairs.size(); ++i) {
            const auto* figure = std::get_if<Figure>(&row.pairs[i].shows);
            const bool hexagon = kind == ContentKind::Shape && static_cast<int>(i) + 1 == kHexagon;
            if (!figure || segmentCount(*figure) != (hexagon ? kMostSegments : kSegments)) return false;
        }
    }
    return true;
}
static_assert(figuresFitTheWindowsTables(),
              "every figure of the shapes and the crossed lines in rules/kinds.cpp has four segments, but shape "
              "figure kHexagon (rules/kinds.h), the hexagon, six");

} // namespace

const ContentKindRow& ContentKindRowOf(ContentKind kind)
{
    const auto i = static_cast<std::size_t>(kind);
    assert(i < kKinds.size());
    return kKinds[i];
}


const PairContents& PairContentsOf(ContentKind kind, int pair)
{
    assert(pair >= 1 && pair <= kPairs);
    return ContentKindRowOf(kind).pairs[static_cast<std::size_t>(pair - 1)];
}

std::int16_t PairDigits::operator()(int pair) const
{
    assert(row_);
    return std::get<PrintedDigit>(PairContentsOf(row_->kind, pair).shows).value;
}

std::string PairTexts::operator()(int pair) const
{
    assert(row_);
    return std::get<PrintedText>(PairContentsOf(row_->kind, pair).shows).text;
}

std::string FigureSegments::operator()(int segment, int pair) const
{
    assert(row_ && segment >= 1 && segment <= kMostSegments);
    const char* text = std::get<Figure>(PairContentsOf(row_->kind, pair).shows).segments[static_cast<std::size_t>(segment - 1)];
    assert(text);
    return text;
}

void FigureSegment::bindTo(ContentKind kind, int pair, int segment)
{
    figures_.bindTo(kind);
    pair_ = pair;
    segment_ = segment;
}

std::string FigureSegment::operator()() const { return figures_(segment_, pair_); }
