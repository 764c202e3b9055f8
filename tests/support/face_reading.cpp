/*
 * Decides which face a picture shows by testing it against one description after another, and
 * gives "?" with a reason at the first test that fails. readFace finds the disc from the pixels
 * that are not background, then sorts the dark and red pixels inside it into eyes and mouth by the
 * disc's centre row. piecesOf counts the separate shapes among them. The order of the tests
 * matters, because later measurements divide by or index into things that earlier tests have shown
 * to be there.
 */
#include "tests/support/face_reading.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

using Pixel = std::pair<int, int>;   // x, y
using Pixels = std::set<Pixel>;

bool isBlack(QRgb p) { return qRed(p) < 64 && qGreen(p) < 64 && qBlue(p) < 64; }
bool isYellow(QRgb p) { return qRed(p) > 192 && qGreen(p) > 192 && qBlue(p) < 96; }
bool isRed(QRgb p) { return qRed(p) > 160 && qGreen(p) < 64 && qBlue(p) < 64; }

// The pieces of a set of pixels that touch, corners included.
std::vector<Pixels> piecesOf(Pixels left)
{
    // Flood fill: each round starts a piece from one remaining pixel and pulls in its neighbours.
    // A pixel leaves the set as soon as it is queued, so it is queued once and the loop ends.
    std::vector<Pixels> pieces;
    while (!left.empty()) {
        Pixels piece;
        std::vector<Pixel> todo{*left.begin()};
        left.erase(left.begin());
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            piece.insert({x, y});
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (const auto next = left.find({x + dx, y + dy}); next != left.end()) {
                        // The pixel is copied before the erase, which makes the iterator invalid.
                        todo.push_back(*next);
                        left.erase(next);
                    }
        }
        pieces.push_back(piece);
    }
    return pieces;
}

FaceReading notAFace(std::string why) { return {"?", std::move(why)}; }

} // namespace

FaceReading readFace(const QImage& picture, QColor back)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    // Outside the picture counts as background, so a disc that touches the picture's border still
    // has an outline there.
    const auto isBack = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return true;
        const QRgb p = image.pixel(x, y);
        // The colour test looks at red, green and blue alone, and is skipped unless back is fully
        // opaque.
        return qAlpha(p) < 128 || (back.alpha() == 255 && (p & 0xffffff) == (back.rgb() & 0xffffff));
    };

    // The disc: everything that is not background, round and in one piece.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!isBack(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return notAFace("nothing is drawn");
    // Pixel edges, not pixel centres: columns 0 to 31 give a centre of 16 and a radius of 16.
    // distance() adds 0.5 for the same reason.
    const double cx = (left + right + 1) / 2.0, cy = (top + bottom + 1) / 2.0;
    const double radius = (right - left + 1) / 2.0;
    if (radius < 6) return notAFace("too small to be a face");
    if (std::abs((bottom - top + 1) / 2.0 - radius) > 1) return notAFace("not round: wider than high, or higher than wide");
    const auto distance = [&](int x, int y) { return std::hypot(x + 0.5 - cx, y + 0.5 - cy); };
    int yellow = 0, inner = 0;
    // A radius of 16 gives 16 - 2.6 = 13.4. The smallest radius let through, 6, still leaves 4.4,
    // so there are inner pixels to count.
    const double innerRadius = radius - (1 + radius / 10);   // inside the outline
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = distance(x, y);
            // The band of 1.5 pixels on both sides of the ideal circle is left untested here,
            // since a drawn circle is stepped.
            if (d < radius - 1.5 && isBack(x, y)) return notAFace("a hole in the disc");
            if (d > radius + 1.5 && !isBack(x, y)) return notAFace("drawn outside the disc");
            if (isBack(x, y)) continue;
            const bool edge = isBack(x - 1, y) || isBack(x + 1, y) || isBack(x, y - 1) || isBack(x, y + 1);
            if (edge && !isBlack(image.pixel(x, y))) return notAFace("the disc's outline is not black all round");
            if (d < innerRadius) {
                ++inner;
                yellow += isYellow(image.pixel(x, y));
            }
        }
    // Half is enough, as the eyes and the mouth cover part of the inside.
    if (yellow * 2 < inner) return notAFace("the disc is not yellow");

    // Inside the outline: the eyes above the middle, the mouth below it.
    Pixels eyes, mouth, red;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            const bool dark = isBlack(p), tongue = isRed(p);
            // Red is gathered from the whole picture, even outside the inner circle, so that stray
            // red is caught below when it is not found in the mouth.
            if (tongue) red.insert({x, y});
            if (!(dark || tongue) || distance(x, y) >= innerRadius) continue;
            (y + 0.5 < cy ? eyes : mouth).insert({x, y});
        }
    const std::vector<Pixels> eyePieces = piecesOf(eyes);
    if (eyePieces.size() != 2) return notAFace("not two eyes above the middle, but " + std::to_string(eyePieces.size()));
    const auto span = [](const Pixels& p, bool across) {
        int low = 1 << 20, high = -1;
        for (const auto& [x, y] : p) low = std::min(low, across ? x : y), high = std::max(high, across ? x : y);
        return std::pair(low, high);
    };
    const auto eye0 = span(eyePieces[0], true), eye1 = span(eyePieces[1], true);
    // Pairs compare by their first column, so the eye that starts further left becomes leftEye.
    const auto& [leftEye, rightEye] = eye0 < eye1 ? std::pair(eye0, eye1) : std::pair(eye1, eye0);
    if (leftEye.second + 0.5 >= cx || rightEye.first + 0.5 <= cx) return notAFace("the eyes are not one on each side");
    const auto eyeRows0 = span(eyePieces[0], false), eyeRows1 = span(eyePieces[1], false);
    if (eyeRows0 != eyeRows1) return notAFace("the eyes are not at the same height");
    for (const Pixel& p : red)
        if (!mouth.count(p)) return notAFace("red outside the mouth");

    const std::vector<Pixels> mouthPieces = piecesOf(mouth);
    // This also turns away an empty mouth, so the code below can count on at least one column. One
    // connected piece has no empty column between its ends.
    if (mouthPieces.size() != 1) return notAFace("not one mouth below the middle, but " + std::to_string(mouthPieces.size()));
    const auto [mouthLeft, mouthRight] = span(mouth, true);
    const int width = mouthRight - mouthLeft + 1;
    if (width < radius / 2) return notAFace("the mouth is narrow");

    // The mouth column by column: how thick it is, and how low it sits.
    std::map<int, std::vector<int>> rows;
    for (const auto& [x, y] : mouth) rows[x].push_back(y);
    std::vector<int> thickness;
    for (const auto& [x, ys] : rows) thickness.push_back(int(ys.size()));
    // The median thickness, so that a few thick or thin columns do not decide. With a radius of 16
    // the limit is 5.33, and a mouth 6 rows thick is open.
    std::nth_element(thickness.begin(), thickness.begin() + thickness.size() / 2, thickness.end());
    const bool open = thickness[thickness.size() / 2] >= radius / 3;
    if (open) {
        if (red.empty()) return notAFace("an open mouth with no red tongue");
        const auto [mouthTop, mouthBottom] = span(mouth, false);
        const auto [tongueTop, tongueBottom] = span(red, false);
        // Twice the middle rows are compared: a mouth in rows 18 to 27 gives 45, a tongue in rows
        // 24 to 27 gives 51, which is lower down.
        if (tongueTop + tongueBottom <= mouthTop + mouthBottom) return notAFace("the tongue is not at the bottom of the mouth");
        return {"Laugh", ""};
    }
    if (!red.empty()) return notAFace("red on a mouth that is not open");
    const auto lowness = [&](int from, int to) {   // the mean row of the mouth in these columns
        double sum = 0;
        int n = 0;
        for (int x = from; x <= to; ++x)
            for (int y : rows[x]) sum += y, ++n;
        return n ? sum / n : 0.0;
    };
    // The width is at least half of a radius of 6 or more, so a third is at least 1. A width of 14
    // gives 4 columns at each end and 6 in the middle.
    const int third = width / 3;
    const double middle = lowness(mouthLeft + third, mouthRight - third);
    const double ends = (lowness(mouthLeft, mouthLeft + third - 1) + lowness(mouthRight - third + 1, mouthRight)) / 2;
    // The mouth's set is ordered by column and then row, so each column's rows are sorted and can
    // be compared directly.
    const bool straight = std::all_of(rows.begin(), rows.end(), [&](const auto& column) { return column.second == rows.begin()->second; });
    if (straight) return {"Flatmouth", ""};
    // Rows count downwards, so a larger mean means the middle sits lower than the ends.
    if (middle > ends) return {"Smile", ""};
    if (middle < ends) return {"Frown", ""};
    return notAFace("a mouth neither straight nor bowed");
}
