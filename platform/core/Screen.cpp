// The static face Screen over the current engine: the screen's size in pixels.
#include "platform/core/Time.h"
#include "platform/core/Engine.h"

namespace engine {

namespace Screen {
int width() { return Engine::Current().screenWidth; }
int height() { return Engine::Current().screenHeight; }
void SetResolution(int widthPx, int heightPx) {
    Engine::Current().screenWidth = widthPx;
    Engine::Current().screenHeight = heightPx;
}
bool Contains(Vector2 pointPx) {
    return pointPx.x >= 0 && pointPx.y >= 0 && pointPx.x <= static_cast<float>(width()) &&
           pointPx.y <= static_cast<float>(height());
}
}  // namespace Screen

}  // namespace engine
