/*
 * Rounds numbers, turns them to and from text and cuts strings; text without digits gives 0 and a
 * position outside the string gives an empty one.
 */
#include "ui/text.h"

#include <cmath>
#include <limits>

namespace ui {

std::int16_t roundToInteger(double value)
{
    // nearbyint honours the current rounding mode, which is to-nearest-even
    // unless someone changed it; do not depend on that.
    const double floor = std::floor(value);
    const double diff = value - floor;
    double rounded = floor;
    // Ties go to the even neighbour: 2.5 stays 2, 3.5 becomes 4, and -2.5, whose floor is -3,
    // becomes -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    // Clamped before the cast, which is undefined for a double outside the target's range.
    if (rounded < lo) rounded = lo;
    if (rounded > hi) rounded = hi;
    return static_cast<std::int16_t>(rounded);
}

std::string numberToText(long value)
{
    return std::to_string(value);
}

long textToNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // From a tenth of the largest long on, further digits are skipped, so the sum cannot
        // overflow.
        if (value < std::numeric_limits<long>::max() / 10)
            value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::string partOfText(const std::string& text, int start, int count)
{
    if (start < 1 || count <= 0) return {};
    const auto from = static_cast<size_t>(start - 1);
    if (from >= text.size()) return {};
    // substr stops at the end: start 3, count 5 of "abcd" gives "cd".
    return text.substr(from, static_cast<size_t>(count));
}

} // namespace ui
