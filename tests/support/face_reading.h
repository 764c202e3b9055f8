// Which face a picture shows, read from the picture alone as the game's
// faces are described: a yellow disc with a black outline, two eyes side by
// side, and a mouth that tells the face. A smile bows down, a frown bows up,
// a flat mouth is straight, and a laugh is an open mouth with a red tongue.
// Nothing here looks at how the game draws its faces, so a face drawn wrong
// or two faces swapped are told as they are.
#pragma once

#include <QColor>
#include <QImage>

#include <string>

struct FaceReading {
    std::string face;   // "Laugh", "Smile", "Flatmouth", "Frown", or "?"
    std::string why;    // for "?", what did not fit the description
};

// The picture at any size; back is the colour shown where the face is
// transparent (a face box's own back colour), if it is not left transparent.
FaceReading readFace(const QImage& picture, QColor back = QColor(255, 247, 206));
