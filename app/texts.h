// The texts that more than one part of the game shows: the title, the
// buttons' captions, and the built-in face's words. Every other text stands
// where it is used.
#pragma once

#include "core/text.h"

namespace texts {

inline constexpr core::Text kTitle = GAME_TEXT("Window", "Pairwick Game");
inline constexpr core::Text kStartNewGame = GAME_TEXT("Buttons", "&Start New Game");
inline constexpr core::Text kPauseGame = GAME_TEXT("Buttons", "&Pause Game");
inline constexpr core::Text kChangeContents = GAME_TEXT("Buttons", "&Change Contents");
inline constexpr core::Text kAbortGame = GAME_TEXT("Buttons", "&Abort Game");
inline constexpr core::Text kSmilingFace = GAME_TEXT("Faces", "smiling face");

} // namespace texts
