/*
 * Draws the faces and the window icon by testing every pixel's position against shapes laid out on
 * a 32-unit square and scaled to the size. A new image is wholly transparent, so pixels that no
 * shape claims are simply left unset. The window icon exists as pixels and as SVG, both taken from
 * the same Sheet: one turns each pixel back onto the upright sheet, the other turns the sheet's
 * corners out onto the picture.
 */
#include "assets/pictures.h"

#include <cmath>
#include <cstdio>

namespace pictures {

namespace {

// The sixteen colours of a classic icon, in their usual order.
const std::vector<core::Color> kSixteen = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// Positions in kSixteen, so the two must change together.
enum : std::uint8_t { Black = 0, Red = 9, Yellow = 11, Grey = 8, Cyan = 14, White = 15 };

// Scales both axes so that the ellipse becomes a unit circle; its edge counts as inside.
bool inEllipse(double x, double y, double cx, double cy, double rx, double ry)
{
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

} // namespace

IndexedImage face(Face kind, int size)
{
    IndexedImage image(size, size, kSixteen);
    const double f = size / 32.0;            // everything is laid out on 32 x 32
    // Pixels run from 0 to size - 1, so the centre lies between two of them: 15.5 for size 32.
    const double c = (size - 1) / 2.0;       // centre of the disc
    const double radius = size / 2.0 - 0.8;
    // The lower limit keeps the ring closed at small sizes: 1.2 * f is only 0.6 at size 16.
    const double outline = std::max(1.1, 1.2 * f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - c, y - c);
            if (d > radius) continue;                       // transparent
            // From here on a later shape paints over an earlier one: disc, eyes, mouth.
            std::uint8_t colour = d > radius - outline ? Black : Yellow;
            // Eyes: upright ovals.
            if (inEllipse(x, y, c - 5.5 * f, c - 4.5 * f, 1.7 * f, 3.2 * f) ||
                inEllipse(x, y, c + 5.5 * f, c - 4.5 * f, 1.7 * f, 3.2 * f))
                colour = Black;
            const double dx = x - c;
            // Half the thickness of a mouth line, as distances to either side are compared with
            // it: 0.9 at size 32, and 0.75 instead of 0.45 at size 16.
            const double stroke = std::max(0.75, 0.9 * f);
            switch (kind) {
            case Face::Smile: {
                // The bottom of a circle of radius 10 around a point 3 units above the centre. At
                // size 32 that point is at y = 12.5, so the mouth is lowest at 22.5, and only rows
                // below 17.5 are drawn.
                const double arc = std::hypot(dx, y - (c - 3 * f));
                if (y > c + 2 * f && std::abs(arc - 10 * f) <= stroke) colour = Black;
                break;
            }
            case Face::Laugh: {
                // A wide open mouth: black, with a red tongue at its bottom.
                const double top = c + 2.5 * f;
                const double r = std::hypot(dx, y - top);
                // The lower half of a disc. Its rim and top row stay black, and red begins more
                // than 5 units below the top: at size 32 the top is 18, so the tongue starts at
                // row 24.
                if (y >= top && r <= 9 * f) colour = r > 9 * f - stroke * 1.6 || y < top + 1 ? Black : (y > top + 5 * f ? Red : Black);
                break;
            }
            case Face::Flatmouth:
                if (std::abs(y - (c + 7 * f)) <= stroke && std::abs(dx) <= 7 * f) colour = Black;
                break;
            case Face::Frown: {
                // The top of a circle centred 16 units below the middle: at size 32 around y =
                // 31.5, so the mouth is highest at 22.5 and its ends turn down.
                const double arc = std::hypot(dx, y - (c + 16 * f));
                if (y < c + 10 * f && std::abs(arc - 9 * f) <= stroke && std::abs(dx) <= 8 * f) colour = Black;
                break;
            }
            }
            image.set(x, y, colour);
        }
    }
    return image;
}

std::vector<IndexedImage> faceImages(Face kind)
{
    return {face(kind, 32), face(kind, 16), face(kind, 64)};
}

namespace {

// The window icon's design, on a 32-unit square.
struct Sheet {
    // Negative tilts the right side up, because y grows downwards.
    double angle = -0.26;          // about 15 degrees, tilted up to the right
    double cx = 14.5, cy = 15.0;   // centre of the sheet
    double halfW = 11.0, halfH = 9.0;
    double strip = 4.5;            // height of the title strip
    double shadow = 2.0;           // offset of the shadow, right and down
};
constexpr Sheet kSheet;

} // namespace

IndexedImage windowIcon(int size, int colours)
{
    const bool mono = colours == 2;
    // The palette's length also decides the depth in the icon file: two entries give 1 bit a
    // pixel.
    IndexedImage image(size, size, mono ? std::vector<core::Color>{{0, 0, 0}, {255, 255, 255}} : kSixteen);
    const std::uint8_t ink = 0, paper = mono ? 1 : White, strip = mono ? 0 : Cyan, shadow = mono ? 0 : Grey;
    const double f = size / 32.0;
    const double cs = std::cos(kSheet.angle), sn = std::sin(kSheet.angle);
    const double cx = kSheet.cx * f, cy = kSheet.cy * f;
    const double halfW = kSheet.halfW * f, halfH = kSheet.halfH * f;
    // Where (x, y) lies on the sheet, in the sheet's own upright coordinates.
    const auto onSheet = [&](double x, double y, double& u, double& v) {
        const double dx = x - cx, dy = y - cy;
        // Turns by the opposite of the sheet's angle, which makes the edge tests plain
        // comparisons. u and v are set even when the point is off the sheet.
        u = dx * cs + dy * sn;
        v = -dx * sn + dy * cs;
        return std::abs(u) <= halfW && std::abs(v) <= halfH;
    };
    const double edge = std::max(0.9, f);
    const double shadowOffset = kSheet.shadow * f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double u, v;
            // The sheet is tested before the shadow, so it covers it. The shadow is the same shape
            // moved by the offset, hence the point is moved back by it before the test.
            if (onSheet(x, y, u, v)) {
                const bool border = std::abs(u) > halfW - edge || std::abs(v) > halfH - edge;
                const bool title = v < -halfH + kSheet.strip * f;
                image.set(x, y, border ? ink : title ? strip : paper);
            } else if (onSheet(x - shadowOffset, y - shadowOffset, u, v)) {
                image.set(x, y, shadow);
            }
        }
    }
    return image;
}

std::string windowIconSvg()
{
    const double cs = std::cos(kSheet.angle), sn = std::sin(kSheet.angle);
    // A point given in the sheet's upright coordinates, on the 32-unit square.
    const auto at = [&](double u, double v, double offset) {
        // The reverse of onSheet. The offset is added after the turn, so the shadow falls straight
        // right and down on the picture, not along the tilted sheet.
        const double x = kSheet.cx + u * cs - v * sn + offset, y = kSheet.cy + u * sn + v * cs + offset;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.3f,%.3f ", x, y);
        return std::string(buffer);
    };
    const auto quad = [&](double top, double bottom, double offset, double inset = 0) {
        const double w = kSheet.halfW - inset;
        // The corners go round in order; any other order would make the polygon cross itself.
        return at(-w, top, offset) + at(w, top, offset) + at(w, bottom, offset) + at(-w, bottom, offset);
    };
    const double top = -kSheet.halfH, bottom = kSheet.halfH;
    // Later polygons cover earlier ones, so the order is shadow, sheet, strip, outline. The
    // outline is inset by 0.5 because its stroke of width 1 is centred on the path; its outer side
    // then meets the sheet's edge.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 32 32\">\n"
           "  <polygon fill=\"#808080\" points=\"" + quad(top, bottom, kSheet.shadow) + "\"/>\n"
           "  <polygon fill=\"#ffffff\" points=\"" + quad(top, bottom, 0) + "\"/>\n"
           "  <polygon fill=\"#00ffff\" points=\"" + quad(top, top + kSheet.strip, 0) + "\"/>\n"
           "  <polygon fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" points=\"" + quad(top + 0.5, bottom - 0.5, 0, 0.5) + "\"/>\n"
           "</svg>\n";
}

std::vector<IndexedImage> windowIconImages()
{
    return {windowIcon(32, 2), windowIcon(32, 16), windowIcon(16, 16)};
}

} // namespace pictures
