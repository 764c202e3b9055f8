// What a box shows, in words, for a screen reader.
#pragma once

#include "rules/content_kind.h"
#include "core/text.h"

#include <string>

// The contents of pair 1 to 10 in a content kind.
std::string SpokenContents(const core::Texts& texts, ContentKind kind, int pair);
