// Plain value types that the game and its controls hand each other:
// colours, twip rectangles, fonts, text alignment and the keys of a box.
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

// A key pressed on a focused box with no modifier but the keypad's, as the
// toolkit passes it on; what it means is the game's to say.
struct Key {
    enum class Name { Other, Space, Return, Enter, Left, Right, Up, Down, Home, End, Letter };
    Name name = Name::Other;
    char letter = 0;          // 'A' to 'Z', for a letter
    bool repeated = false;    // sent again while the key is held
};

inline constexpr int kTwipsPerPixel = 15;

} // namespace core
