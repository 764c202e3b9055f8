// The board's size: twenty boxes, four rows of five, hiding ten pairs, and
// the order they are laid out in between games; and the four segments of a
// figure that a box may show.
#pragma once

inline constexpr int kBoardColumns = 5;
inline constexpr int kBoardRows = 4;
inline constexpr int kBoxes = kBoardColumns * kBoardRows;
inline constexpr int kPairs = kBoxes / 2;
static_assert(kBoxes % 2 == 0, "every box has a partner: kBoardColumns * kBoardRows in rules/board.h must be even");
inline constexpr int kSegments = 4;

// The ordered board: box k and box k + kPairs hold pair k.
constexpr int PairInOrder(int box) { return box <= kPairs ? box : box - kPairs; }
