// The kinds of contents a box can show. What each kind shows for each pair
// is in its row (rules/kinds.h, rules/kinds.cpp).
#pragma once

#include <cstdint>

// The game starts with digits; Change Contents runs Digit, Symbol, Shape,
// Lines and back (each kind's next, in rules/kinds.cpp). A new kind goes
// in here and in its row in rules/kinds.cpp, whose count the build checks;
// docs/development.md has the walk.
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
              "kContentKinds (rules/content_kind.h) counts the values of the enum ContentKind: change it with the enum");
