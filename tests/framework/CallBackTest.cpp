/*
 * Pins down how CallBack behaves as a value: how its type is named, how lists of targets are
 * joined, cut and compared, and what an empty one does. The event code relies on these rules when
 * it removes listeners and words its type errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CallBack.h"
#include "platform/core/Vector3.h"

namespace {

// Global because Plain is a free function and cannot capture anything; a test that reads it clears
// it first.
std::vector<std::string> g_calls;
void Plain() { g_calls.push_back("plain"); }

class Counter {
public:
    void Hit() { ++hits; }
    // Has the same signature as Hit, so only the method tells the two targets apart.
    void Other() {}
    int hits = 0;
};

TEST(CallBackTypeName, NamesTheArgumentsReadably) {
    EXPECT_EQ(CallBack<>::TypeName(), "CallBack");
    EXPECT_EQ(CallBack<int>::TypeName(), "CallBack<int>");
    EXPECT_EQ((CallBack<float, std::string>::TypeName()), "CallBack<float, string>");
    // An argument that is itself a CallBack without parameters is written without angle brackets.
    EXPECT_EQ((CallBack<CallBack<>, CallBack<>>::TypeName()), "CallBack<CallBack, CallBack>");
    EXPECT_EQ((CallBack<CallBack<int>, bool, double>::TypeName()), "CallBack<CallBack<int>, bool, double>");
    EXPECT_EQ(CallBack<engine::Vector3>::TypeName(), "CallBack<engine::Vector3>");
}

TEST(CallBackValue, CombiningAppendsAndCallsRunInListOrder) {
    g_calls.clear();
    CallBack<> a = [] { g_calls.push_back("a"); };
    CallBack<> b = [] { g_calls.push_back("b"); };
    CallBack<> both = a + b + CallBack<>(&Plain);
    both();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "plain"}));
    EXPECT_EQ(both.targetCount(), 3u);
    EXPECT_EQ(a.targetCount(), 1u);  // the operands are untouched
}

TEST(CallBackValue, RemovingTakesOutTheLastRunOfTheGivenTargets) {
    Counter c;
    CallBack<> hit(&c, &Counter::Hit);
    CallBack<> other(&c, &Counter::Other);
    CallBack<> plain(&Plain);
    struct Case {
        const char* name;
        CallBack<> source;
        CallBack<> removed;
        CallBack<> expected;
    };
    // The search runs from the end: hit, plain, hit less hit leaves hit, plain and not plain, hit.
    // A longer removal must match as one unbroken run, or nothing is taken out.
    const std::vector<Case> cases = {
        {"single target, last of two", hit + plain + hit, hit, hit + plain},
        {"a run of two", hit + plain + other + hit + plain, hit + plain, hit + plain + other},
        {"a run that is not contiguous stays", hit + other + plain, hit + plain, hit + other + plain},
        {"absent target", hit + plain, other, hit + plain},
        {"everything", hit + plain, hit + plain, CallBack<>()},
        {"empty removal", hit, CallBack<>(), hit},
        {"from empty", CallBack<>(), hit, CallBack<>()},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.source - c.removed == c.expected) << c.name;
}

TEST(CallBackValue, IdentityFollowsTheTarget) {
    Counter c, d;
    EXPECT_TRUE(CallBack<>(&c, &Counter::Hit) == CallBack<>(&c, &Counter::Hit));
    EXPECT_FALSE(CallBack<>(&c, &Counter::Hit) == CallBack<>(&d, &Counter::Hit));
    EXPECT_FALSE(CallBack<>(&c, &Counter::Hit) == CallBack<>(&c, &Counter::Other));
    EXPECT_TRUE(CallBack<>(&Plain) == CallBack<>(&Plain));
    auto lambda = [] {};
    CallBack<> once = lambda;
    CallBack<> copy = once;
    EXPECT_TRUE(once == copy);
    // Each wrapping of a lambda makes a new target, while copying a CallBack keeps the old one. To
    // remove a lambda later, keep the CallBack it was added with.
    EXPECT_FALSE(once == CallBack<>(lambda));
}

TEST(CallBackValue, EmptySourcesGiveAnEmptyValueThatCallsNothing) {
    std::function<void()> none;
    void (*noFunction)() = nullptr;
    EXPECT_TRUE(CallBack<>(none).empty());
    EXPECT_TRUE(CallBack<>(noFunction).empty());
    EXPECT_TRUE(CallBack<>(nullptr).empty());
    // A null object makes the value empty even though the method is valid.
    EXPECT_TRUE(CallBack<>(static_cast<Counter*>(nullptr), &Counter::Hit).empty());
    CallBack<>()();  // calling an empty value is harmless
}

}  // namespace
