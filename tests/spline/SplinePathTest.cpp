/*
 * Checks a path that is measured and sampled by distance along it, for straight and curved types,
 * open and closed. Small paths with lengths known by hand are built first, then their length,
 * points and directions are compared with those values. Distances outside the path are clamped on
 * an open path and wrapped on a closed one. The later tests cover paths with no length, points
 * edited in place after a measurement, and control points that coincide.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/spline/SplinePath.h"

using namespace engine;

namespace {

/// An open L: 3 units along x, then 4 along z.
SplinePath Corner(SplineType type) {
    SplinePath path;
    path.type = type;
    path.points = {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}};
    return path;
}

// The points go round the xz plane from (radius, 0, 0) towards +z. The first is not repeated at
// the end, because the closed flag supplies the last stretch. The type is left at its default.
SplinePath Circle(int count, float radius) {
    SplinePath path;
    path.closed = true;
    for (int i = 0; i < count; ++i) {
        float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        path.points.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
    }
    return path;
}

// The tolerance applies to each axis separately, not to the distance between the two points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A distance asked for, the distance it is limited to, and the point expected there; both tables
// below use it.
struct LimitCase {
    float distance;
    float limited;
    Vector3 point;
};

class OpenPathLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(OpenPathLimitTest, AnOpenPathLimitsTheDistanceToItsLength) {
    const LimitCase& k = GetParam();
    SplinePath path = Corner(SplineType::Linear);
    ASSERT_FLOAT_EQ(path.length(), 7.0f);
    EXPECT_FLOAT_EQ(path.LimitDistance(k.distance), k.limited);
    // Given the raw distance, not the limited one, so sampling has to apply the limit itself.
    ExpectNear(path.GetPointAtDistance(k.distance), k.point);
}

// The legs are 3 and 4 long. A distance of 3.5 uses up the first leg and goes 0.5 along z, to (3,
// 0, 0.5); -1 stays at the start and 9 stops at the end, 7.
INSTANTIATE_TEST_SUITE_P(Table, OpenPathLimitTest,
                         ::testing::Values(LimitCase{-1.0f, 0.0f, {0, 0, 0}}, LimitCase{0.0f, 0.0f, {0, 0, 0}},
                                           LimitCase{1.5f, 1.5f, {1.5f, 0, 0}}, LimitCase{3.5f, 3.5f, {3, 0, 0.5f}},
                                           LimitCase{7.0f, 7.0f, {3, 0, 4}}, LimitCase{9.0f, 7.0f, {3, 0, 4}}));

class ClosedPathLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ClosedPathLimitTest, AClosedPathWrapsTheDistanceAround) {
    const LimitCase& k = GetParam();
    SplinePath square;
    square.type = SplineType::Linear;
    square.closed = true;
    square.points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    // Four sides, though only four points are given: the side from the last point back to the
    // first counts in the length.
    ASSERT_FLOAT_EQ(square.length(), 4.0f);
    EXPECT_NEAR(square.LimitDistance(k.distance), k.limited, 1e-5f);
    ExpectNear(square.GetPointAtDistance(k.distance), k.point);
}

// With a length of 4, a distance of -1 becomes 3, the last corner, and 5.25 becomes 1.25, a
// quarter of the way up the second side. A full lap of 4 gives 0, not 4.
INSTANTIATE_TEST_SUITE_P(Table, ClosedPathLimitTest,
                         ::testing::Values(LimitCase{-1.0f, 3.0f, {0, 0, 1}}, LimitCase{0.0f, 0.0f, {0, 0, 0}},
                                           LimitCase{2.5f, 2.5f, {0.5f, 0, 1}}, LimitCase{4.0f, 0.0f, {0, 0, 0}},
                                           LimitCase{5.25f, 1.25f, {1, 0, 0.25f}}));

TEST(SplinePathTest, ACatmullRomPathPassesThroughEveryControlPoint) {
    SplinePath path = Corner(SplineType::CatmullRom);
    path.points.push_back({0, 0, 6});
    for (const Vector3& control : path.points) {
        float nearest = 1e9f;
        // Samples lie 1/2000 of the length apart, so a control point on the curve has one within
        // about half of that; the limit of 1/1000 leaves room for rounding. The added-up distance
        // may miss the exact end, so both ends are also checked directly below.
        for (float d = 0; d <= path.length(); d += path.length() / 2000)
            nearest = std::min(nearest, Vector3::Distance(path.GetPointAtDistance(d), control));
        EXPECT_LT(nearest, path.length() / 1000) << control.x << ", " << control.z;
    }
    ExpectNear(path.GetPointAtDistance(0), path.points.front());
    ExpectNear(path.GetPointAtDistance(path.length()), path.points.back());
}

TEST(SplinePathTest, ACatmullRomCircleMeasuresCloseToItsCircumference) {
    SplinePath circle = Circle(8, 2.0f);
    // Straight sides between these eight points would measure about 12.25 against a circumference
    // of 12.57, outside the 1% allowed, so the path has to be measured along the curve.
    EXPECT_NEAR(circle.length(), 2 * Mathf::PI * 2.0f, 0.01f * 2 * Mathf::PI * 2.0f);
    ExpectNear(circle.GetPointAtDistance(circle.length()), circle.points.front(), 1e-3f);
}

TEST(SplinePathTest, EqualStepsOfDistanceAreEqualStepsAlongTheCurve) {
    SplinePath path = Corner(SplineType::CatmullRom);
    const int steps = 200;
    const float step = path.length() / steps;
    for (int i = 0; i < steps; ++i) {
        // The legs differ in length, so stepping evenly in the curve's own parameter would give
        // uneven chords. The 1% covers the chord being slightly shorter than the arc where the
        // path bends.
        float chord = Vector3::Distance(path.GetPointAtDistance(step * static_cast<float>(i)),
                                        path.GetPointAtDistance(step * static_cast<float>(i + 1)));
        EXPECT_NEAR(chord, step, step * 0.01f) << "step " << i;
    }
}

TEST(SplinePathTest, TheDirectionFollowsTheWayOfTravel) {
    SplinePath corner = Corner(SplineType::Linear);
    ExpectNear(corner.GetDirectionAtDistance(0), {1, 0, 0});
    // A distance of 5 is 2 units into the second leg; 100 is past the end and keeps the direction
    // of the last leg.
    ExpectNear(corner.GetDirectionAtDistance(5), {0, 0, 1});
    ExpectNear(corner.GetDirectionAtDistance(100), {0, 0, 1});

    SplinePath circle = Circle(16, 1.0f);  // counter-clockwise seen from below: x then z
    ExpectNear(circle.GetDirectionAtDistance(0), {0, 0, 1}, 1e-2f);
    // A quarter of the way round is the point (0, 0, 1), where travel heads towards -x.
    ExpectNear(circle.GetDirectionAtDistance(circle.length() / 4), {-1, 0, 0}, 1e-2f);
}

TEST(SplinePathTest, APathWithoutLengthStaysAtItsFirstPoint) {
    SplinePath empty;
    // With no points there is no first point either: the position is the origin and the direction
    // is the zero vector.
    EXPECT_FLOAT_EQ(empty.length(), 0.0f);
    ExpectNear(empty.GetPointAtDistance(3), {0, 0, 0});
    ExpectNear(empty.GetDirectionAtDistance(3), {0, 0, 0});

    SplinePath single;
    single.points = {{1, 2, 3}};
    single.closed = true;
    // Wrapping by a length of zero has no defined result, so a closed path of one point must give
    // 0.
    EXPECT_FLOAT_EQ(single.LimitDistance(5), 0.0f);
    ExpectNear(single.GetPointAtDistance(5), {1, 2, 3});

    SplinePath repeated;
    repeated.points = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    EXPECT_FLOAT_EQ(repeated.length(), 0.0f);
    ExpectNear(repeated.GetPointAtDistance(1), {1, 1, 1});
}

TEST(SplinePathTest, EditingThePointsRemeasuresThePath) {
    SplinePath path = Corner(SplineType::Linear);
    ASSERT_FLOAT_EQ(path.length(), 7.0f);
    // The points are plain data changed with no call to the path, so the next length must notice
    // the edit and not return the 7 measured before. The second leg is now 10, making 13.
    path.points.back() = {3, 0, 10};
    EXPECT_FLOAT_EQ(path.length(), 13.0f);
    path.closed = true;
    // Closing adds the straight line from (3, 0, 10) back to the origin, the root of 109 or about
    // 10.44.
    EXPECT_NEAR(path.length(), 13.0f + std::sqrt(9.0f + 100.0f), 1e-4f);
    path.type = SplineType::CatmullRom;
    EXPECT_GT(path.length(), 13.0f);
}

TEST(SplinePathTest, ADuplicatedPointDoesNotBreakACurve) {
    SplinePath path;
    // The middle stretch has zero length, where a division by the spacing of its points would give
    // values that are not finite. The straight line through the points is about 2.41 long, and a
    // curve through them cannot be shorter.
    path.points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 1}};
    float total = path.length();
    EXPECT_GT(total, 2.0f);
    for (float d = 0; d <= total; d += total / 50) {
        Vector3 p = path.GetPointAtDistance(d);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

}  // namespace
