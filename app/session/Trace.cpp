#include "app/session/Trace.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "app/session/Json.h"
#include "platform/core/Engine.h"

namespace app {

Trace::Trace(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) throw std::runtime_error(path + ": cannot write the trace file: " + std::strerror(errno));
}

void Trace::Attach(engine::Engine& engine) {
    engine_ = &engine;
    engine.AddLogSink([this](engine::LogLevel level, const std::string& text) { Log(level, text); });
    auto& observers = engine.observers();
    observers.sceneLoaded.push_back([this](int buildIndex) { SceneLoaded(buildIndex); });
    observers.activeChanged.push_back(
        [this](engine::GameObject& object, bool active) { ActiveChanged(object, active); });
    observers.timeScaleChanged.push_back([this](float timeScale) { TimeScaleChanged(timeScale); });
}

void Trace::Close() {
    if (!file_) return;
    if (std::fflush(file_.get()) != 0 && failure_.empty()) failure_ = std::strerror(errno);
    if (std::fclose(file_.release()) != 0 && failure_.empty()) failure_ = std::strerror(errno);
    if (!failure_.empty()) throw std::runtime_error(path_ + ": cannot write the trace file: " + failure_);
}

void Trace::Log(engine::LogLevel level, const std::string& text) {
    std::string& line = Begin("log");
    line += ",\"level\":";
    json::AppendString(line, engine::LogLevelName(level));
    line += ",\"text\":";
    json::AppendString(line, text);
    End();
}

void Trace::SceneLoaded(int buildIndex) {
    std::string& line = Begin("scene");
    line += ",\"buildIndex\":";
    line += std::to_string(buildIndex);
    End();
}

void Trace::ActiveChanged(const engine::GameObject& object, bool active) {
    std::string& line = Begin("active");
    line += ",\"path\":";
    json::AppendString(line, object.transform().path());
    line += active ? ",\"active\":true" : ",\"active\":false";
    End();
}

void Trace::TimeScaleChanged(float timeScale) {
    std::string& line = Begin("timeScale");
    line += ",\"timeScale\":";
    json::AppendNumber(line, timeScale);
    End();
}

std::string& Trace::Begin(const char* type) {
    line_.clear();
    line_ += "{\"frame\":";
    line_ += std::to_string(engine_ ? engine_->clock().frameCount : 0);
    line_ += ",\"time\":";
    json::AppendNumber(line_, engine_ ? engine_->clock().time : 0.0);
    line_ += ",\"type\":";
    json::AppendString(line_, type);
    return line_;
}

void Trace::End() {
    line_ += "}\n";
    if (!file_ || !failure_.empty()) return;
    if (std::fwrite(line_.data(), 1, line_.size(), file_.get()) != line_.size()) failure_ = std::strerror(errno);
}

}  // namespace app
