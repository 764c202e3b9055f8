// Draws the pictures of the installer's first and last pages from the
// game's own window icon and faces, each at the screen's own resolution:
//   make_installer_pictures OUTPUT_FOLDER
// writes welcome-DPI.bmp and finish-DPI.bmp for 96, 144 and 192 dots an
// inch (100 %, 150 % and 200 %). The page's picture strip is 164 x 314
// pixels at 96 dpi; at 144 and 192 it is 1.5 and 2 times that, and the
// icon and the faces are drawn anew at that size, not enlarged, so that
// every edge is as sharp as the screen can show it. The background is
// the page's own white: where the strip Windows lays out differs from
// the picture by a pixel or two, nothing shows.
#include "assets/pictures.h"
#include "base/files.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using pictures::Face;
using pictures::IndexedImage;

struct Canvas {
    int width, height;
    std::string rgb;    // three bytes a pixel, row by row from the top

    Canvas(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w * h * 3), '\xff') {}

    // The picture's pixels that are not transparent, its top left at (x, y).
    void draw(const IndexedImage& image, int x, int y)
    {
        for (int j = 0; j < image.height; ++j)
            for (int i = 0; i < image.width; ++i) {
                if (image.isTransparent(i, j)) continue;
                const core::Color c = image.at(i, j);
                const auto at = static_cast<std::size_t>(((y + j) * width + (x + i)) * 3);
                rgb[at] = static_cast<char>(c.r);
                rgb[at + 1] = static_cast<char>(c.g);
                rgb[at + 2] = static_cast<char>(c.b);
            }
    }

    // As a Windows bitmap file: 24 bits a pixel, rows from the bottom,
    // each padded to four bytes, blue before green before red.
    std::string bmp() const
    {
        const int stride = (width * 3 + 3) & ~3;
        const std::uint32_t pixels = static_cast<std::uint32_t>(stride * height);
        std::string out;
        const auto put = [&](std::uint32_t value, int bytes) {
            for (int k = 0; k < bytes; ++k) out.push_back(static_cast<char>((value >> (8 * k)) & 0xff));
        };
        out += "BM";
        put(14 + 40 + pixels, 4);
        put(0, 4);
        put(14 + 40, 4);
        put(40, 4);
        put(static_cast<std::uint32_t>(width), 4);
        put(static_cast<std::uint32_t>(height), 4);
        put(1, 2);
        put(24, 2);
        put(0, 4);              // no compression
        put(pixels, 4);
        put(3780, 4);           // 96 dpi, in pixels a metre
        put(3780, 4);
        put(0, 4);
        put(0, 4);
        for (int y = height - 1; y >= 0; --y) {
            for (int x = 0; x < width; ++x) {
                const auto at = static_cast<std::size_t>((y * width + x) * 3);
                out.push_back(rgb[at + 2]);
                out.push_back(rgb[at + 1]);
                out.push_back(rgb[at]);
            }
            out.append(static_cast<std::size_t>(stride - width * 3), '\0');
        }
        return out;
    }
};

// At 96 dpi, in pixels; every figure is even, so that at 150 % it stays whole.
// Windows lays the strip out from the dialog font's size: 314 pixels high
// at 96 dpi with its own fonts, 290 under Wine (555 of 628 at 192 dpi).
// What is drawn stays in the top 270, and the rest is white.
constexpr int kWidth = 164, kHeight = 314;

// The first page: the window icon, and below it the four faces the game
// shows, two by two.
Canvas welcome(int half)     // half: pixels for 0.5 pixels at 96 dpi (1, 1.5 times 2, 2 times 2)
{
    const auto px = [half](int at96) { return at96 * half / 2; };
    Canvas c(px(kWidth), px(kHeight));
    c.draw(pictures::windowIcon(px(96), 16), px(34), px(30));
    const Face faces[] = {Face::Laugh, Face::Smile, Face::Flatmouth, Face::Frown};
    for (int k = 0; k < 4; ++k)
        c.draw(pictures::face(faces[k], px(48)), px(28 + (k % 2) * 60), px(150 + (k / 2) * 60));
    return c;
}

// The last page: the laughing face of a game won, large, with the window
// icon under it.
Canvas finish(int half)
{
    const auto px = [half](int at96) { return at96 * half / 2; };
    Canvas c(px(kWidth), px(kHeight));
    c.draw(pictures::face(Face::Laugh, px(112)), px(26), px(30));
    c.draw(pictures::windowIcon(px(64), 16), px(50), px(172));
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_installer_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    for (const auto& [dpi, half] : {std::pair{96, 2}, std::pair{144, 3}, std::pair{192, 4}}) {
        ok = base::writeFile(folder + "/welcome-" + std::to_string(dpi) + ".bmp", welcome(half).bmp()) && ok;
        ok = base::writeFile(folder + "/finish-" + std::to_string(dpi) + ".bmp", finish(half).bmp()) && ok;
    }
    if (!ok) std::fprintf(stderr, "make_installer_pictures: could not write into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
