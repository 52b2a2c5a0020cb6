// HoneycombScene: builds the honeycomb level: the candy disc on its tin with one object per shape
// (its outline's pieces, the shape's pieces inside it and the disc's pieces around it), the
// needle, the camera above the candy, and the level's screen.
//
// Layout (world units): the candy lies in the plane y = 0, centred on the world's origin (pieces
// pushed out move away from it), radius kDiscRadius; the camera looks down on it from the
// player's side (-z).
#pragma once

namespace scenes::honeycomb {

/// The needle's speed along the outline, world units per second: the leaf takes about 10 s of
/// pressing, the crescent about 18 s, of the clock's 60.
inline constexpr float kNeedleSpeed = 0.025f;

/// Object paths of the screen, from the canvas "Canvas".
inline constexpr const char* kScreenPath = "Canvas/SugarUI";
inline constexpr const char* kStartButtonPath = "Canvas/SugarUI/GamingPanel/BeginPanel/StartButton";
inline constexpr const char* kClockPath = "Canvas/SugarUI/GamingPanel/TimeFrame/Time";
inline constexpr const char* kWarningPath = "Canvas/SugarUI/GamingPanel/Warning";
inline constexpr const char* kReleasePath = "Canvas/SugarUI/GamingPanel/Release";
inline constexpr const char* kCompleteNextPath = "Canvas/SugarUI/CompletePanel/Next";
inline constexpr const char* kCompleteRetryPath = "Canvas/SugarUI/CompletePanel/Retry";
inline constexpr const char* kFailedRetryPath = "Canvas/SugarUI/FailedPanel/Retry";
inline constexpr const char* kFailedSkipPath = "Canvas/SugarUI/FailedPanel/Skip";
inline constexpr const char* kFailedLinePath = "Canvas/SugarUI/FailedPanel/Subtitle";
/// What the failed page's line says: the candy cracked, or the clock ran out.
inline constexpr const char* kCrackedLine = "The candy cracked.";
inline constexpr const char* kTimeUpLine = "The clock ran out.";
/// The object of the needle (SugarController) and the parent of the shapes.
inline constexpr const char* kNeedleName = "Needle";
inline constexpr const char* kCandyName = "Candy";

/// Input-script lines that start play: the begin page's start control.
inline constexpr const char* kStartScript = "0 click Canvas/SugarUI/GamingPanel/BeginPanel/StartButton\n";

/// The scene's name in the build list.
inline constexpr const char* kSceneName = "Honeycomb";

void BuildHoneycombScene();

}  // namespace scenes::honeycomb
