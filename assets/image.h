// A small palette image, the form in which the game's own pictures (the
// faces and the window icon) are drawn before the toolkit shows them.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <vector>

namespace pictures {

struct IndexedImage {
    int width = 0, height = 0;
    std::vector<core::Color> palette;            // at most 16 entries
    std::vector<std::uint8_t> pixels;      // palette index per pixel, row by row
    std::vector<bool> transparent;         // per pixel; true shows what is behind

    IndexedImage() = default;
    IndexedImage(int w, int h, std::vector<core::Color> pal)
        : width(w), height(h), palette(std::move(pal)),
          pixels(static_cast<size_t>(w * h), 0), transparent(static_cast<size_t>(w * h), true) {}

    void set(int x, int y, std::uint8_t index) {
        const auto i = static_cast<size_t>(y * width + x);
        pixels[i] = index;
        transparent[i] = false;
    }
    bool isTransparent(int x, int y) const { return transparent[static_cast<size_t>(y * width + x)]; }
    core::Color at(int x, int y) const { return palette[pixels[static_cast<size_t>(y * width + x)]]; }
};

} // namespace pictures
