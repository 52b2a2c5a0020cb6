// Random: the bounds of the two range draws and the determinism of one seed.
#include "support/HeadlessTest.h"

#include <climits>
#include <set>

#include "platform/core/Random.h"

namespace {

// Each draw loop leans on sheer numbers: 20000 draws make a missed value or an unreached bound
// practically impossible if the draws are spread evenly.
class RandomTest : public testing_support::HeadlessTest {
protected:
    static constexpr int kDraws = 20000;
};

struct IntCase {
    int min, max;
    std::set<int> expected;  // every value drawn, and no other
};

TEST_F(RandomTest, AnIntRangeExcludesItsUpperBound) {
    const IntCase cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 5, {5}},
        {0, 1, {0}},
        {5, 2, {3, 4, 5}},  // inverted: (max, min]
        {1, 0, {1}},
    };
    // Comparing the whole set checks two things at once: no value outside the range turns up, and
    // none inside it is left out. An empty range such as 5..5 still has to give its one bound.
    for (const IntCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) seen.insert(engine::Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(RandomTest, AnIntRangeSpanningEveryIntDoesNotOverflow) {
    // The distance from INT_MIN to INT_MAX is 4294967295, more than an int can hold, so a span
    // computed in int would overflow.
    for (int i = 0; i < kDraws; ++i) {
        int v = engine::Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST_F(RandomTest, AFloatRangeStaysWithinBothBoundsAndReachesNearThem) {
    const std::pair<float, float> cases[] = {{0, 1}, {-3, 2}, {2, 2}, {1, 0}};
    for (auto [min, max] : cases) {
        SCOPED_TRACE(std::to_string(min) + ".." + std::to_string(max));
        // The inverted pair {1, 0} is sorted here. seenLo starts at the high end and seenHi at the
        // low end, so the first draw replaces both.
        float lo = std::min(min, max), hi = std::max(min, max), seenLo = hi, seenHi = lo;
        for (int i = 0; i < kDraws; ++i) {
            float v = engine::Random::Range(min, max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // The tolerance scales with the width: 0.005 for -3..2, and zero for 2..2, where every
        // draw must be exactly 2.
        EXPECT_NEAR(seenLo, lo, (hi - lo) * 1e-3);
        EXPECT_NEAR(seenHi, hi, (hi - lo) * 1e-3);
    }
    for (int i = 0; i < kDraws; ++i) {
        float v = engine::Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST_F(RandomTest, OneSeedGivesOneSequence) {
    auto draws = [] {
        std::vector<float> out;
        // Odd turns draw an int, even turns a float, so the seed has to fix both kinds of draw in
        // their mixed order.
        for (int i = 0; i < 100; ++i) out.push_back(i % 2 ? engine::Random::Range(0, 10) : engine::Random::value());
        return out;
    };
    engine::Random::InitState(42);
    std::vector<float> first = draws();
    // Without seeding again, the second hundred draws would continue the sequence instead of
    // repeating it.
    engine::Random::InitState(42);
    EXPECT_EQ(draws(), first);
    engine::Random::InitState(43);
    EXPECT_NE(draws(), first);
}

}  // namespace
