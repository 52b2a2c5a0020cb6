// Trace: writes what happens in a run as JSON lines, one per event (log lines, scene loads,
// objects switched on or off, game-speed changes, sounds started), each with its frame and game time.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace engine {
class Engine;
class GameObject;
struct SoundStart;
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
    /// Flushes and closes the file. Throws std::runtime_error naming the file when a write, the
    /// flush or the close failed (a full disk), so a lost trace is never reported as written.
    void Close();

    void Log(engine::LogLevel level, const std::string& text);
    void SceneLoaded(int buildIndex);
    void ActiveChanged(const engine::GameObject& object, bool active);
    void TimeScaleChanged(float timeScale);
    void SoundStarted(const engine::SoundStart& sound);

private:
    /// Writes one line of JSON and its line end; after a failed write, nothing more.
    void WriteLine(std::string text);

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::string path_;  // as messages show it
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::string failure_;  // what went wrong with the first write that failed
    engine::Engine* engine_ = nullptr;
};

}  // namespace app
