// Reading a face file: an icon file of a few small images, read whole
// every time a face is shown and decoded only when its bytes change.
#pragma once

#include <QIcon>
#include <QSize>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace ui {

// The images of an icon file, as one icon, and its own size.
struct FacePicture {
    QIcon icon;
    QSize ownSize;
};

// The file as it is now: its bytes are read at every call, whatever the
// system says of its size and times, and decoded only when they differ
// from the bytes last decoded for that path. Nothing when the file is
// missing, unreadable, or damaged: larger than 256 KB, with more than
// eight images, or one larger than 256 x 256.
std::optional<FacePicture> readFaceFile(const std::string& path);

// What reads a face file's bytes: base::readFile, unless a reader has been
// put in its place (a test's, which counts the reads). Gives the one it
// replaces; an empty one puts base::readFile back.
using FaceFileReader = std::function<std::optional<std::string>(const std::string& path, std::size_t maxBytes)>;
FaceFileReader readFaceFilesWith(FaceFileReader reader);

} // namespace ui
