// ReferenceView: the 1080 x 1920 screen the game sees (engine::Screen) and input scripts are written
// in, headless and in a window of any size, so a level feels and replays the same everywhere.
#pragma once

namespace app {

inline constexpr int kReferenceWidth = 1080;
inline constexpr int kReferenceHeight = 1920;

}  // namespace app
