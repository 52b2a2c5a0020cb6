// Log: information, warning and error lines, to stderr and to any number of sinks. Main thread only
// (other threads hand their lines over through the engine's dispatcher).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel, const std::string&)>;

namespace Log {
/// Returns an id for RemoveSink. Sinks hear lines in the order they were added; one added while a line
/// is delivered hears the lines after it, and a sink may remove itself (or another) from inside a call.
int AddSink(LogSink sink);
void RemoveSink(int id);
/// Whether lines are also echoed to stderr (on by default; the headless runner may mute it).
void SetEchoToStderr(bool echo);
void Write(LogLevel level, std::string_view text);
}  // namespace Log

namespace Debug {
inline void Log(std::string_view text) { engine::Log::Write(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { engine::Log::Write(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { engine::Log::Write(LogLevel::Error, text); }
}  // namespace Debug

}  // namespace engine
