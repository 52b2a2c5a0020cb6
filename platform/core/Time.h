// Time: the static face over the current engine's clocks (seconds of game time).
#pragma once

#include "platform/core/Vector3.h"

namespace engine::Time {

/// Game time since the engine started; stands still while timeScale is 0.
float time();
/// The same game time at the engine clock's full precision, for intervals that must not miss by a
/// float's rounding (a minute of 1/60 s frames).
double timeAsDouble();
/// This frame's game-time step; inside FixedUpdate and physics callbacks, the fixed step.
float deltaTime();
float unscaledDeltaTime();
/// The fixed step: 0.02 s.
float fixedDeltaTime();
float timeScale();
void set_timeScale(float scale);
float maximumDeltaTime();
void set_maximumDeltaTime(float seconds);
/// Frames begun since the engine started.
long long frameCount();
/// Wall-clock-free real time: the sum of the unscaled frame times.
double realtimeSinceStartup();

}  // namespace engine::Time

namespace engine::Application {

/// Frames per second the host should cap at; -1 for no cap.
int targetFrameRate();
void set_targetFrameRate(int fps);

}  // namespace engine::Application

namespace engine::Screen {

/// Screen size in pixels (headless default 1080 x 1920).
int width();
int height();
void SetResolution(int widthPx, int heightPx);
/// Whether a point (pixels, y up) lies on the screen, edges included: a pointer in a letterbox
/// band around the view does not.
bool Contains(Vector2 pointPx);

}  // namespace engine::Screen
