// The static faces (Time, Application, Screen, Log, SceneManager) over the current engine.
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

namespace detail {
std::int64_t CurrentFrame() { return Engine::Current().clock().frameCount; }
double CurrentTime() { return Engine::Current().clock().time; }
}  // namespace detail

namespace Time {
// Looks the engine up on each call instead of keeping the reference: Engine::Reset discards the
// engine together with its clock, so a stored Clock& would dangle.
static Clock& C() { return Engine::Current().clock(); }
// Narrowing costs precision as the clock grows: from 131072 seconds on, neighbouring floats are
// 1/64 s apart, about a whole frame at 60 fps. Long-running timers need timeAsDouble.
float time() { return static_cast<float>(C().time); }
double timeAsDouble() { return C().time; }
// While inFixedStep is set this reads 0.02 instead of the frame's step, so movement code that
// multiplies by deltaTime() works unchanged in both kinds of update.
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

namespace Application {
int targetFrameRate() { return Engine::Current().targetFrameRate; }
void set_targetFrameRate(int fps) { Engine::Current().targetFrameRate = fps; }
}  // namespace Application

namespace Screen {
int width() { return Engine::Current().screenWidth; }
int height() { return Engine::Current().screenHeight; }
void SetResolution(int widthPx, int heightPx) {
    Engine::Current().screenWidth = widthPx;
    Engine::Current().screenHeight = heightPx;
}
// Both edges count as inside: at width 1080, x = 0 and x = 1080 pass and 1080.5 does not. A NaN
// coordinate fails its comparisons and gives false.
bool Contains(Vector2 pointPx) {
    return pointPx.x >= 0 && pointPx.y >= 0 && pointPx.x <= static_cast<float>(width()) &&
           pointPx.y <= static_cast<float>(height());
}
}  // namespace Screen

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

namespace Log {
int AddSink(LogSink sink) { return Engine::Current().AddLogSink(std::move(sink)); }
void RemoveSink(int id) { Engine::Current().RemoveLogSink(id); }
void SetEchoToStderr(bool echo) { Engine::Current().SetLogEcho(echo); }
void Write(LogLevel level, std::string_view text) { Engine::Current().WriteLog(level, text); }
}  // namespace Log

namespace SceneManager {
void SetBuildList(std::vector<SceneEntry> scenes) { Engine::Current().SetBuildList(std::move(scenes)); }
// Only records the index, so GetActiveScene still reports the old scene right after the call. A
// later request overwrites a pending one: LoadScene(1) then LoadScene(2) leaves 2.
void LoadScene(int buildIndex) { Engine::Current().RequestSceneLoad(buildIndex); }
Scene GetActiveScene() {
    Engine& e = Engine::Current();
    int i = e.activeSceneIndex();
    // The index is -1 until a scene is loaded, and the build list can be replaced by a shorter
    // one. The i >= 0 test must come before the cast, which would turn -1 into a huge index; out
    // of range, the name stays empty.
    std::string name = i >= 0 && i < static_cast<int>(e.buildList().size()) ? e.buildList()[static_cast<size_t>(i)].name : "";
    return Scene{i, name};
}
int sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().buildList().size()); }
}  // namespace SceneManager

}  // namespace engine
