// Trace: writes what happens in a run as JSON lines, one per event (log lines, scene loads,
// objects switched on or off, game-speed changes), each with its frame and game time.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class Trace {
public:
    /// Opens `path` for writing. Throws std::runtime_error when it cannot.
    explicit Trace(const std::string& path);
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    /// Subscribes to the engine's log and observers; the engine must outlive the trace's use.
    void Attach(engine::Engine& engine);
    void Flush();

    void Log(engine::LogLevel level, const std::string& text);
    void SceneLoaded(int buildIndex);
    void ActiveChanged(const engine::GameObject& object, bool active);
    void TimeScaleChanged(float timeScale);

private:
    /// Writes one line of JSON and its line end.
    void WriteLine(std::string text);

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    engine::Engine* engine_ = nullptr;
};

}  // namespace app
