// What the fuzz targets share: a folder of their own for the file each
// input becomes (the game reads its files by their paths), and Qt's
// offscreen platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A folder made for this run, removed at exit.
const std::string& folder();
// The input, written whole to folder()/name; returns the path.
std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size);
// Qt on its offscreen platform, with a runtime folder of the run's own.
void useOffscreenQt();

} // namespace fuzz
