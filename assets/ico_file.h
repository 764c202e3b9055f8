// Writing icon (.ico) files with several images, as the toolkit can only
// write one image to a file.
#pragma once

#include "ui/image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

// 4 bits a pixel for palettes of 3 to 16 colours, 1 bit for two; the
// transparent pixels go into the mask.
std::vector<std::uint8_t> icoBytes(const std::vector<ui::IndexedImage>& images);
bool writeIco(const std::string& path, const std::vector<ui::IndexedImage>& images);

} // namespace pictures
