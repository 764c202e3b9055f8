// What a box shows, in words, for a screen reader.
#pragma once

#include <string>

// The contents of pair 1 to 10 in a content kind, or "" for an unknown kind.
std::string SpokenContents(const std::string& kind, int pair);
