/*
 * Ticks the current engine once and expects its frame count at 1.
 */
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
TEST(Smoke, Ticks) { engine::Engine::Current().Tick(1.0/60); EXPECT_EQ(engine::Engine::Current().clock().frameCount, 1); }
