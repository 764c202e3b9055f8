// Reading a face file: an icon file of a few small images, read whole
// within limits and decoded only when its bytes change.
#pragma once

#include <QIcon>
#include <QSize>

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

// The images of an icon file, as one icon, and its own size.
struct FacePicture {
    QIcon icon;
    QSize ownSize;
};

// Nothing when the file is missing, unreadable, or damaged: larger than
// 256 KB, with more than eight images, or one larger than 256 x 256.
std::optional<FacePicture> readFaceFile(const std::string& path);
// The same at the given time (seconds since 1970, as the system's clock
// and a file's times count): a file last changed two seconds or more
// before it was read is known again by its place, size and times alone.
std::optional<FacePicture> readFaceFile(const std::string& path, std::int64_t now);

} // namespace ui
