// The static face Application over the current engine: its frame-rate target.
#include "platform/core/Time.h"
#include "platform/core/Engine.h"

namespace engine {

namespace Application {
int targetFrameRate() { return Engine::Current().targetFrameRate; }
void set_targetFrameRate(int fps) { Engine::Current().targetFrameRate = fps; }
}  // namespace Application

}  // namespace engine
