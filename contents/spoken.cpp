#include "contents/spoken.h"

#include "app/board.h"

namespace {

const char* const kDigitNames[kPairs] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const char* const kSymbolNames[kPairs] = {"tilde", "exclamation mark", "at sign", "number sign", "dollar sign",
                                          "percent sign", "ampersand", "asterisk", "plus sign", "backslash"};
const char* const kShapeNames[kPairs] = {"a square", "an upright rectangle", "a diamond", "a narrow rhombus", "a parallelogram",
                                         "a trapezoid", "a kite", "a triangle", "a right triangle", "a hexagon"};
const char* const kCrossedLinesNames[kPairs] = {"a small plus", "a small cross", "a small star", "a large plus", "a large cross",
                                                "a large star", "a small plus in a large cross", "a large plus with a small cross",
                                                "a long upright line with a small cross", "a long level line with a small cross"};

} // namespace

std::string SpokenContents(const std::string& kind, int pair)
{
    if (pair < 1 || pair > kPairs) return {};
    const int i = pair - 1;
    if (kind == "Digit") return kDigitNames[i];
    if (kind == "Symbol") return kSymbolNames[i];
    if (kind == "Shape") return kShapeNames[i];
    if (kind == "Lines") return kCrossedLinesNames[i];
    return {};
}
