// The number and text operations the game relies on, with their exact
// rounding and formatting: plain standard library, no toolkit.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace base {

// Nearest whole number, halves to even, held in a 16-bit integer.
std::int16_t roundToInteger(double value);

// Decimal digits, a minus sign if negative, no blank.
std::string numberToText(long value);

// Surrounding blanks ignored; a leading minus makes it negative. Stops at
// the first character that is not a digit; no digits read as 0.
long textToNumber(const std::string& text);

// Characters by position (from 1) and count; clipped to the text.
std::string partOfText(const std::string& text, int start, int count);

// A template's %1 to %9 each replaced by its value, in one pass: a value
// that itself holds "%2" (a folder's name, say) is left as it is.
std::string fillIn(const std::string& text, std::initializer_list<std::string> values);

} // namespace base
