// The static face Log over the current engine's log sinks.
#include "platform/core/Log.h"
#include "platform/core/Engine.h"

namespace engine {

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

}  // namespace engine
