// Icon (.ico) files: writing them with several images, as the toolkit can
// only write one image to a file, and checking one before it is decoded.
#pragma once

#include "assets/image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

// 4 bits a pixel for palettes of 3 to 16 colours, 1 bit for two; the
// transparent pixels go into the mask.
std::vector<std::uint8_t> icoBytes(const std::vector<IndexedImage>& images);
bool writeIco(const std::string& path, const std::vector<IndexedImage>& images);

// The number of images an icon file's directory lists, every one of them
// lying within the file; 0 when it is no icon file.
int icoImageCount(const std::string& bytes);

} // namespace pictures
