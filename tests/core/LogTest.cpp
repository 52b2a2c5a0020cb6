// Log: lines at three levels, delivered to every sink in the order they were added.
#include "support/HeadlessTest.h"

#include "platform/core/Log.h"

namespace {

// Checks that log lines reach the registered sinks with their level, and that the set of sinks may
// change even during delivery. The fixture's own sink fills "log", which is compared with what
// sinks added by the tests receive.
class LogTest : public testing_support::HeadlessTest {};

TEST_F(LogTest, EverySinkReceivesEachLineWithItsLevel) {
    std::vector<std::string> second;
    int id = engine::Log::AddSink([&](engine::LogLevel level, const std::string& text) {
        second.push_back(std::string(engine::LogLevelName(level)) + ": " + text);
    });
    engine::Debug::Log("广告加载完成");
    engine::Debug::LogWarning("warned");
    engine::Debug::LogError("failed");
    engine::Log::RemoveSink(id);
    engine::Debug::Log("after removal");

    // The fixture's sink hears all four lines, while "second" misses the one logged after its
    // removal. The count is asserted first because the entries are indexed below.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log[0].text, "广告加载完成");
    EXPECT_EQ(log[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log[2].level, engine::LogLevel::Error);
    EXPECT_EQ(second, (std::vector<std::string>{"info: 广告加载完成", "warning: warned", "error: failed"}));
}

TEST_F(LogTest, ASinkMayRemoveItselfOrAddAnotherWhileALineIsDelivered) {
    int calls = 0, added = 0, id = 0;
    id = engine::Log::AddSink([&](engine::LogLevel, const std::string&) {
        ++calls;
        // The id is captured by reference, since AddSink returns it only after the lambda is made.
        // It is set before the first line is delivered.
        engine::Log::RemoveSink(id);
        engine::Log::AddSink([&](engine::LogLevel, const std::string&) { ++added; });
    });
    engine::Debug::Log("one");
    engine::Debug::Log("two");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(added, 1);  // the sink added during "one" hears "two"
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
