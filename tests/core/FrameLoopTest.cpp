#include "support/HeadlessTest.h"

#include "platform/core/Time.h"

using testing_support::HeadlessTest;

class FrameLoopTest : public HeadlessTest {};

TEST_F(FrameLoopTest, FixedStepsFollowGameTime) {
    Step(60);
    EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-4);
    engine::Time::set_timeScale(0);
    Step(60);
    EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-4);
}
