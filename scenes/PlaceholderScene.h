// PlaceholderScene: a stand-in level (camera, a lit box, a start button) that lets the window and
// the runner be built and tested before the real levels exist. The first level replaces it.
#pragma once

namespace scenes {

void BuildPlaceholderScene();

inline constexpr const char* kPlaceholderStartScript = "0 click Canvas/StartPage/StartButton\n";

}  // namespace scenes
