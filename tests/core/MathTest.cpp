// Math conventions: axes, Euler angles, rotation interpolation and vector equality.
#include <gtest/gtest.h>

#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Fixes the conventions that rotations and vectors must follow: the turning direction, the order
// of Euler angles, the form in which they read back, interpolation, and the tolerance of equality.
// Most tests apply a quaternion to an axis vector or compare it with another rotation, since
// different angles or signs can describe the same turn. The tests need no engine or frame loop and
// share only the two comparison helpers and this degree factor.
constexpr float kDeg = 3.14159265f / 180;

/// Angles compared as directions on the circle, to 1e-3 degrees.
void ExpectAngles(Vector3 actual, Vector3 expected) {
    // Takes the shorter way round the circle: 359.9995 against 0 gives d = 359.9995, then 360 - d
    // = 0.0005, which passes.
    auto near = [](float a, float b) {
        float d = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(d, 360.0f - d) < 1e-3f;
    };
    EXPECT_TRUE(near(actual.x, expected.x) && near(actual.y, expected.y) && near(actual.z, expected.z))
        << "read back (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

// For example, 90 degrees takes (0, 0, 1) to (1, 0, 0), and 30 degrees takes it to (0.5, 0,
// 0.866). Euler and AngleAxis must agree on this.
TEST(MathTest, ARotationAboutYByThetaTurnsForwardTowardsRight) {
    for (float theta : {0.0f, 30.0f, 90.0f, 180.0f, -90.0f, 270.0f}) {
        SCOPED_TRACE(theta);
        ExpectNear(Quaternion::Euler(0, theta, 0) * Vector3::forward(),
                   {std::sin(theta * kDeg), 0, std::cos(theta * kDeg)});
        ExpectNear(Quaternion::AngleAxis(theta, Vector3::up()) * Vector3::forward(),
                   {std::sin(theta * kDeg), 0, std::cos(theta * kDeg)});
    }
}

struct OrderCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// The combined cases are chosen so that another order gives another answer. With {90, 90, 0}, x
// first turns forward to down, which y leaves alone, whereas y first would turn it to right, which
// x leaves alone.
TEST(MathTest, EulerAnglesApplyZThenXThenY) {
    const OrderCase cases[] = {
        {{30, 0, 0}, Vector3::forward(), {0, -0.5f, 0.8660254f}},  // positive x pitches forward down
        {{0, 0, 90}, Vector3::right(), Vector3::up()},              // positive z rolls right to up
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},         // x before y
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},           // z before y
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},        // z before x
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

struct ReadBackCase {
    Vector3 euler;
    Vector3 readBack;
};

// Pitches beyond a quarter turn come back as an equivalent triple: 100 reads as 80 with yaw and
// roll both turned by 180. At a pitch of 90 only yaw minus roll is defined, so 30 and 20 read as
// 10 and 0, and at -90 it is their sum, 50.
TEST(MathTest, EulerAnglesReadBackWithXWithinAQuarterTurnAndEachAngleInZeroTo360) {
    const ReadBackCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{180, 0, 0}, {0, 180, 180}},
        {{100, 0, 0}, {80, 180, 180}},
        {{0, 720 + 10, 0}, {0, 10, 0}},
        {{0, -360, 0}, {0, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},    // straight down
        {{90, 30, 20}, {90, 10, 0}},   // straight down: the roll folds into the yaw
        {{-90, 30, 20}, {270, 50, 0}}, // straight up
        {{89.99f, 0, 0}, {89.99f, 0, 0}},
    };
    for (const ReadBackCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        Vector3 e = Quaternion::Euler(c.euler).eulerAngles();
        ExpectAngles(e, c.readBack);
        // Checked separately because ExpectAngles counts 360 and 0 as the same direction and would
        // let 360 through.
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(MathTest, EulerAnglesReadBackTheSameRotation) {
    // The fixed seed repeats the same 2000 rotations on each run, so a failure can be reproduced.
    engine::RandomGenerator random(7);
    for (int i = 0; i < 2000; ++i) {
        Quaternion q = Quaternion::Euler(random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f),
                                         random.Range(-400.0f, 400.0f));
        Vector3 e = q.eulerAngles();
        ASSERT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e.x;
        // Compares the rotations and not the angles, since the input angles lie outside the range
        // that is read back.
        ASSERT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 1e-3f) << e.x << ", " << e.y << ", " << e.z;
    }
}

TEST(MathTest, RotationsAreEqualWhateverTheSignOfTheirQuaternion) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // Negating all four components describes the same rotation, so equality must ignore the
    // overall sign.
    EXPECT_TRUE(q == (Quaternion{-q.x, -q.y, -q.z, -q.w}));
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
}

TEST(MathTest, RotationLerpClampsItsParameterAndTakesTheShortArc) {
    Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Quaternion::Lerp(a, b, -1) == a);
    EXPECT_TRUE(Quaternion::Lerp(a, b, 0) == a);
    EXPECT_TRUE(Quaternion::Lerp(a, b, 1) == b);
    EXPECT_TRUE(Quaternion::Lerp(a, b, 3) == b);
    EXPECT_TRUE(Quaternion::Lerp(a, b, 0.5f) == Quaternion::Euler(0, 45, 0));
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // The negated target has a negative dot product with the start, so the blend must flip one
    // sign to reach 45 degrees by the short arc.
    EXPECT_TRUE(Quaternion::Lerp(a, negB, 0.5f) == Quaternion::Euler(0, 45, 0));
    // A plain blend at 0.3 over 170 degrees would have a squared length of about 0.62, so this
    // shows that the result is normalized.
    Quaternion l = Quaternion::Lerp(a, Quaternion::Euler(0, 170, 0), 0.3f);
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6);
}

TEST(MathTest, RepeatedRotationLerpByAFractionConvergesOnTheTarget) {
    Quaternion target = Quaternion::Euler(20, 200, -35);
    Quaternion q = Quaternion::identity();
    // Each pass closes roughly a tenth of the remaining gap. After 300 passes, 0.9 to the power
    // 300 is negligible and only rounding is left.
    for (int i = 0; i < 300; ++i) q = Quaternion::Lerp(q, target, 0.1f);
    EXPECT_LT(Quaternion::Angle(q, target), 1e-2f);
}

TEST(MathTest, AngleMeasuresTheShortestTurnBetweenRotationsDownToSmallAngles) {
    // The smallest case guards precision: the cosine of half of 0.01 degrees rounds to 1 in a
    // float, so an arccosine of the dot product would give 0. A yaw of 270 must count as the 90
    // degree turn the other way.
    const std::pair<float, float> yawToAngle[] = {{0.01f, 0.01f}, {1, 1}, {90, 90}, {180, 180}, {270, 90}};
    for (auto [yaw, angle] : yawToAngle)
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, yaw, 0)), angle, 1e-4) << yaw;
}

TEST(MathTest, LookRotationFacesItsForwardAndKeepsUpUpright) {
    const Vector3 forwards[] = {{0, 0, 1}, {1, 0, 0}, {1, 1, 1}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}};
    for (Vector3 f : forwards) {
        SCOPED_TRACE(::testing::Message() << f.x << ", " << f.y << ", " << f.z);
        Quaternion q = Quaternion::LookRotation(f);
        ExpectNear(q * Vector3::forward(), f.normalized());
        // For vertical directions up lies in the horizontal plane and its y is 0 in theory, hence
        // the small allowance below zero.
        EXPECT_GE((q * Vector3::up()).y, -1e-6f);
        // Right must equal up cross forward, which rules out a mirrored set of axes.
        ExpectNear(q * Vector3::right(), Vector3::Cross(q * Vector3::up(), q * Vector3::forward()));
    }
    // Looking straight up or down keeps the world's right as the right.
    ExpectNear(Quaternion::LookRotation(Vector3::down()) * Vector3::right(), Vector3::right());
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::right(), Vector3::right());
}

// The offsets bracket the limit: 0.9e-5 squared is 0.81e-10, below 1e-10, while 1.1e-5 squared is
// 1.21e-10, above it.
TEST(MathTest, VectorsAreEqualWithinASquaredDistanceOf1e10) {
    Vector3 a{1, 2, 3};
    EXPECT_TRUE(a == (a + Vector3{0.9e-5f, 0, 0}));
    EXPECT_FALSE(a == (a + Vector3{1.1e-5f, 0, 0}));
    EXPECT_TRUE(a != (a + Vector3{0, 0, -1.1e-5f}));
    EXPECT_TRUE((engine::Vector2{1, 1}) == (engine::Vector2{1, 1.000005f}));
}

}  // namespace
