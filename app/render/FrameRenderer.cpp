#include "app/render/FrameRenderer.h"

#include <epoxy/gl.h>

#include "app/render/GlmConvert.h"
#include "platform/core/Engine.h"

namespace app {

namespace {

/// What the main camera sees from where.
struct CameraView {
    glm::vec3 position{0, 1, -10};
    glm::quat rotation{1, 0, 0, 0};
    float fieldOfViewDeg = 60, nearClip = 0.3f, farClip = 1000;
    engine::Color background{0.19f, 0.3f, 0.47f, 1};
};

bool FindMainCamera(CameraView& view) {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    if (!camera) return false;
    view.position = ToGlm(camera->transform().position());
    view.rotation = ToGlm(camera->transform().rotation());
    return true;
}

}  // namespace

void FrameRenderer::Draw(engine::Engine& engine, int drawableWidth, int drawableHeight, const GameViewport& view) {
    // The bars around the game view.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The game view (OpenGL counts rows from the bottom), cleared to the camera's background.
    CameraView camera;
    bool hasCamera = FindMainCamera(camera);
    int viewBottom = drawableHeight - view.y - view.height;
    glViewport(view.x, viewBottom, view.width, view.height);
    glScissor(view.x, viewBottom, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The scene, then the UI over it.
    if (hasCamera) {
        float aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
        scene_.Draw(engine, ViewProjection(camera.position, camera.rotation, camera.fieldOfViewDeg, aspect,
                                           camera.nearClip, camera.farClip),
                    camera.position);
    }
    ui_.Draw(view.width, view.height);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace app
