/*
 * Small conversions between numbers and text that answer odd input with a limit, 0, an empty
 * string or the text unchanged.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace base {

std::int16_t roundToInteger(double value)
{
    // The default rounding mode rounds halves to even, and nothing in the
    // game changes it.
    const double rounded = std::nearbyint(value);
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    // Clamped before the cast, which is undefined for values out of range: 40000.0 gives 32767.
    return static_cast<std::int16_t>(std::clamp(rounded, lo, hi));
}

std::string numberToText(long value) { return std::to_string(value); }

long textToNumber(const std::string& text)
{
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    const bool negative = text[i] == '-';
    // Spaces may also follow the sign: " - 12x" gives -12, the rest being ignored.
    if (text[i] == '-' || text[i] == '+') i = text.find_first_not_of(' ', i + 1);
    // from_chars takes a minus itself, so without this test "--5" would be read as a number
    // instead of 0.
    if (i == std::string::npos || text[i] < '0' || text[i] > '9') return 0;
    long value = 0;
    // from_chars leaves value alone on overflow, so the limit is set here.
    if (std::from_chars(text.data() + i, text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        value = std::numeric_limits<long>::max();
    return negative ? -value : value;
}

std::string partOfText(const std::string& text, int start, int count)
{
    // start counts from 1: "abcd", 2, 2 gives "bc". A count past the end is cut by substr.
    if (start < 1 || count <= 0 || static_cast<size_t>(start - 1) >= text.size()) return {};
    return text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

std::string fillIn(const std::string& text, std::initializer_list<std::string> values)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const size_t n = static_cast<size_t>(next - '1');
        // A mark without a value stays as it is, such as "%3" with two values. Inserted text is
        // not searched again, so a "%2" inside a value survives.
        if (text[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace base
