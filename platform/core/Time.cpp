// The static face Time over the current engine's clock, and the frame and time routines wait on.
#include "platform/core/Time.h"
#include "platform/core/Engine.h"

namespace engine {

namespace detail {
std::int64_t CurrentFrame() { return Engine::Current().clock().frameCount; }
double CurrentTime() { return Engine::Current().clock().time; }
}  // namespace detail

namespace Time {
static Clock& C() { return Engine::Current().clock(); }
float time() { return static_cast<float>(C().time); }
double timeAsDouble() { return C().time; }
float deltaTime() { return C().inFixedStep ? Clock::kFixedDeltaTime : C().deltaTime; }
float unscaledDeltaTime() { return C().unscaledDeltaTime; }
float fixedDeltaTime() { return Clock::kFixedDeltaTime; }
float timeScale() { return C().timeScale; }
void set_timeScale(float scale) { Engine::Current().SetTimeScale(scale); }
float maximumDeltaTime() { return C().maximumDeltaTime; }
void set_maximumDeltaTime(float seconds) { C().maximumDeltaTime = seconds; }
long long frameCount() { return C().frameCount; }
double realtimeSinceStartup() { return C().realtime; }
}  // namespace Time

}  // namespace engine
