// The kinds of contents a box can show, and a line figure as it is drawn:
// the types of the window's fields that the box contents fill. What each
// kind shows for each pair is in contents/kinds.h and contents/tables.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The game starts with digits; Change Contents runs Digit, Symbol, Shape,
// Lines and back (each kind's next, in contents/tables.cpp). A new kind goes
// in here, in contents/tables.cpp and in each switch over the kind: the
// build stops at every one it is missing from. docs/development.md has the
// walk.
enum class ContentKind : std::uint8_t { Digit, Symbol, Shape, Lines };
inline constexpr int kContentKinds = 4;

// True for each value of the enum: the build stops here until a new kind is
// named in the switch, and then until kContentKinds counts it.
constexpr bool IsContentKind(ContentKind kind)
{
    switch (kind) {
    case ContentKind::Digit:
    case ContentKind::Symbol:
    case ContentKind::Shape:
    case ContentKind::Lines: return true;
    }
    return false;
}
static_assert(IsContentKind(static_cast<ContentKind>(kContentKinds - 1)) &&
                  !IsContentKind(static_cast<ContentKind>(kContentKinds)),
              "kContentKinds (app/content_kind.h) counts the values of the enum ContentKind: change it with the enum");

// One segment of a line figure in grid units, counted from the centre of the
// box, x to the right and y upwards: from (x1, y1) to (x2, y2).
struct GridSegment {
    std::int8_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const GridSegment&) const = default;
};

// A line figure: its segments in the order they are drawn. The crossed
// lines have four; the hexagon closes its outline with a fifth and a sixth.
inline constexpr int kMostSegments = 6;

class Figure {
public:
    constexpr void add(GridSegment segment) { segments_[static_cast<std::size_t>(count_++)] = segment; }
    constexpr const GridSegment* begin() const { return segments_.data(); }
    constexpr const GridSegment* end() const { return segments_.data() + count_; }
    constexpr int size() const { return count_; }
    bool operator==(const Figure&) const = default;
private:
    std::array<GridSegment, kMostSegments> segments_{};
    int count_ = 0;
};
