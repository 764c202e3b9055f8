// Writing a picture as a PNG file, for the desktop's icon theme.
#pragma once

#include "ui/image.h"

#include <string>

namespace pictures {

bool writePng(const std::string& path, const ui::IndexedImage& image);

} // namespace pictures
