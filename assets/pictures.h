// The game's own pictures, drawn pixel by pixel in the sixteen colours of a
// classic icon: the four faces of the message line and the window icon.
#pragma once

#include "assets/image.h"

#include <string>
#include <vector>

namespace pictures {

enum class Face { Laugh, Smile, Flatmouth, Frown };

// A yellow face with a black outline and upright oval eyes, transparent
// outside the disc; size is 32 or 16.
IndexedImage face(Face kind, int size);

// A face in every size it comes in: 32 x 32 first (its own size), then
// 16 x 16, and 64 x 64 for screens of pixel ratio 2.
std::vector<IndexedImage> faceImages(Face kind);

// A blank window at an angle: white sheet, cyan title strip, grey shadow.
// colours is 16 or 2 (black and white).
IndexedImage windowIcon(int size, int colours);

// The same design as a scalable picture.
std::string windowIconSvg();

// The three images of the window icon: 32 x 32 in two colours, 32 x 32 and
// 16 x 16 in sixteen.
std::vector<IndexedImage> windowIconImages();

} // namespace pictures
