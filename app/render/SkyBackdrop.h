// SkyBackdrop: fills the game view behind the scene with the sky: the camera's background colour
// overhead, fading to a pale haze at the horizon (the colour distance fog turns to).
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "app/render/Shader.h"

namespace app {

class SkyBackdrop {
public:
    SkyBackdrop();
    ~SkyBackdrop();
    SkyBackdrop(const SkyBackdrop&) = delete;
    SkyBackdrop& operator=(const SkyBackdrop&) = delete;

    /// The haze at the horizon under a sky of `overhead`.
    static glm::vec3 HazeColor(glm::vec3 overhead);

    /// Draws over the whole viewport, depth untouched: `overhead` at the view's top edge, the haze
    /// where the horizon crosses the view and below it.
    void Draw(const glm::mat4& viewProjection, glm::vec3 cameraPosition, glm::vec3 cameraForward, glm::vec3 overhead);

private:
    Shader shader_;
    unsigned emptyArray_ = 0;  // the core profile draws only with a vertex array bound
    int horizon_ = -1, overhead_ = -1, haze_ = -1;
};

}  // namespace app
