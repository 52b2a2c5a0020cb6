/*
 * Turns engine callbacks into JSON lines in a file opened by the constructor. Attach registers one
 * lambda for each kind of event; its method takes the common fields from Begin, adds its own and
 * hands the text to WriteLine. The first write error is kept rather than thrown into the engine's
 * callback, and Close throws it, so a run must call Close to learn that its trace is incomplete.
 */
#include "app/session/Trace.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "app/session/JsonLine.h"
#include "app/session/StopSignal.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageText.h"

namespace app {

namespace {

/// A line with the frame, the game time and the event's type; the event's fields follow.
json::Object Begin(engine::Engine* engine, const char* type) {
    // Before Attach there is no clock to read, so such a line carries frame 0 and time 0.
    json::Object line;
    line["frame"] = engine ? engine->clock().frameCount : 0;
    line["time"] = json::Number(engine ? engine->clock().time : 0.0);
    line["type"] = type;
    return line;
}

}  // namespace

Trace::Trace(const std::string& path) : path_(engine::ShownInMessage(path)) {
    {
        // The inner scope ends this wait as soon as the open returns; after that a stop signal no
        // longer ends the program on the spot because of it.
        EndAtOnceOnStop wait("opening the trace file " + path_);  // a FIFO nobody reads opens never
        file_.reset(std::fopen(path.c_str(), "wb"));
    }
    if (!file_) throw std::runtime_error(path_ + ": cannot write the trace file: " + std::strerror(errno));
}

void Trace::Attach(engine::Engine& engine) {
    // The lambdas hold `this` and nothing here unsubscribes them, so the trace must stay alive
    // while the engine can still call them.
    engine_ = &engine;
    engine.AddLogSink([this](engine::LogLevel level, const std::string& text) { Log(level, text); });
    auto& observers = engine.observers();
    observers.sceneLoaded.push_back([this](int buildIndex) { SceneLoaded(buildIndex); });
    observers.activeChanged.push_back(
        [this](engine::GameObject& object, bool active) { ActiveChanged(object, active); });
    observers.timeScaleChanged.push_back([this](float timeScale) { TimeScaleChanged(timeScale); });
    observers.soundStarted.push_back([this](const engine::SoundStart& sound) { SoundStarted(sound); });
}

void Trace::Close() {
    // A repeated call does nothing, even when the first one threw, because the file has been
    // released by then.
    if (!file_) return;
    if (std::fflush(file_.get()) != 0 && failure_.empty()) failure_ = std::strerror(errno);
    // Released first, so that the deleter does not close the file a second time; closed even when
    // the flush failed.
    if (std::fclose(file_.release()) != 0 && failure_.empty()) failure_ = std::strerror(errno);
    if (!failure_.empty()) throw std::runtime_error(path_ + ": cannot write the trace file: " + failure_);
}

void Trace::Log(engine::LogLevel level, const std::string& text) {
    json::Object line = Begin(engine_, "log");
    line["level"] = engine::LogLevelName(level);
    line["text"] = text;
    WriteLine(json::Line(line));
}

void Trace::SceneLoaded(int buildIndex) {
    json::Object line = Begin(engine_, "scene");
    line["buildIndex"] = buildIndex;
    WriteLine(json::Line(line));
}

void Trace::ActiveChanged(const engine::GameObject& object, bool active) {
    json::Object line = Begin(engine_, "active");
    line["path"] = object.transform().path();
    line["active"] = active;
    WriteLine(json::Line(line));
}

void Trace::TimeScaleChanged(float timeScale) {
    json::Object line = Begin(engine_, "timeScale");
    line["timeScale"] = json::Number(timeScale);
    WriteLine(json::Line(line));
}

void Trace::SoundStarted(const engine::SoundStart& sound) {
    json::Object line = Begin(engine_, "sound");
    line["clip"] = sound.clip;
    line["volume"] = json::Number(sound.volume);
    line["pitch"] = json::Number(sound.pitch);
    line["loop"] = sound.loop;
    WriteLine(json::Line(line));
}

void Trace::WriteLine(std::string text) {
    text += '\n';
    // Events that arrive after Close are dropped here.
    if (!file_ || !failure_.empty()) return;
    // Output is buffered, so a full disk may show only at a later write or at the flush in Close.
    if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size()) failure_ = std::strerror(errno);
}

}  // namespace app
