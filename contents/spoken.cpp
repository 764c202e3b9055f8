#include "contents/spoken.h"

namespace {

const char* const kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const char* const kSymbols[10] = {"tilde", "exclamation mark", "at sign", "number sign", "dollar sign",
                                  "percent sign", "ampersand", "asterisk", "plus sign", "backslash"};
const char* const kShapes[10] = {"a square", "an upright rectangle", "a diamond", "a narrow rhombus", "a parallelogram",
                                 "a trapezoid", "a kite", "a triangle", "a right triangle", "a hexagon"};
const char* const kLines[10] = {"a small plus", "a small cross", "a small star", "a large plus", "a large cross",
                                "a large star", "a small plus in a large cross", "a large plus with a small cross",
                                "a long upright line with a small cross", "a long level line with a small cross"};

} // namespace

std::string SpokenContents(const std::string& kind, int pair)
{
    if (pair < 1 || pair > 10) return {};
    const int i = pair - 1;
    if (kind == "Digit") return kDigits[i];
    if (kind == "Symbol") return kSymbols[i];
    if (kind == "Shape") return kShapes[i];
    if (kind == "Lines") return kLines[i];
    return {};
}
