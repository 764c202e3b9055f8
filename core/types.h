// Plain value types that the game hands to its controls: colours, twip
// rectangles, fonts, text alignment and the keys of a box.
#pragma once

#include <cstdint>
#include <string>

namespace core {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// Positions and sizes in twips; 15 twips are one pixel at 96 dpi.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Font {
    std::string family = "Arial";
    double points = 8.25;
    bool bold = false;
};

enum class Align { Left, Center, Right };

// The keys a focused box answers: Space, Return or Enter press it; the
// arrows, Home and End move the focus among the boxes; T tells the numbers.
enum class BoxKey { Press, Left, Right, Up, Down, Home, End, Tell };

inline constexpr int kTwipsPerPixel = 15;

} // namespace core
