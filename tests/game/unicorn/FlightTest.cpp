/*
 * Flies launches computed by launchFor step by step and checks where they land. launchFor turns an
 * angle in degrees, a gravity and a distance into an optional speed and duration. BallisticFlight
 * then hands out one move per advance, and the caller adds the moves up to get the position.
 */
#include "game/unicorn/Flight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using starmane::BallisticFlight;
using starmane::launchFor;

namespace {

// For the first case, √(20 × 9.8) = 14 and 20 / (14 × 0.7071) = 2.0203.
TEST(FlightTest, LaunchTableLandsAtTheDistanceWhenFlownAtTheFixedStep) {
    struct Case {
        float angle, gravity, distance, speed, duration;
    };
    // speed = √(d g / sin 2θ); duration = d / (speed cos θ).
    const Case cases[] = {
        {45.f, 9.8f, 20.f, 14.f, 2.0203f},
        {30.f, 9.8f, 20.f, 15.044f, 1.5351f},
        {60.f, 9.8f, 12.f, 11.653f, 2.0596f},
        {45.f, 20.f, 5.f, 10.f, 0.7071f},
    };
    for (const Case& c : cases) {
        const auto launch = launchFor(c.angle, c.gravity, c.distance);
        ASSERT_TRUE(launch) << c.angle;
        EXPECT_NEAR(launch->speed, c.speed, 1e-3f) << c.angle;
        EXPECT_NEAR(launch->duration, c.duration, 1e-3f) << c.angle;

        BallisticFlight arc(*launch, c.gravity);
        engine::Vec3 at{0.f};
        float highest = 0.f;
        int steps = 0;
        // The step cap ends the loop if a flight never lands, so the test fails instead of
        // hanging.
        while (!arc.landed() && steps++ < 10000) {
            at += arc.advance(0.02f);
            highest = std::max(highest, at.y);
        }
        EXPECT_NEAR(at.z, c.distance, 1e-3f) << c.angle;
        EXPECT_NEAR(at.y, 0.f, 1e-3f) << c.angle;
        // At 45 degrees and 14 m/s, up is about 9.9, so the apex is 98 / 19.6 = 5 m. The wide
        // tolerance is there because steps can straddle the peak.
        const float apex = launch->up * launch->up / (2.f * c.gravity);
        EXPECT_NEAR(highest, apex, 0.05f) << c.angle;
    }
}

TEST(FlightTest, AnglesWithoutAFlightAndBadValuesAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float angle, gravity, distance;
    };
    // NaN needs its own cases because it compares false with any bound.
    for (const Case& c : {Case{0.f, 9.8f, 10.f}, Case{90.f, 9.8f, 10.f}, Case{180.f, 9.8f, 10.f},
                          Case{-30.f, 9.8f, 10.f}, Case{120.f, 9.8f, 10.f}, Case{45.f, 0.f, 10.f},
                          Case{45.f, -9.8f, 10.f}, Case{45.f, 9.8f, -1.f}, Case{nan, 9.8f, 10.f},
                          Case{45.f, inf, 10.f}, Case{45.f, 9.8f, nan}}) {
        EXPECT_FALSE(launchFor(c.angle, c.gravity, c.distance))
            << c.angle << " " << c.gravity << " " << c.distance;
    }
}

TEST(FlightTest, NoDistanceHasLandedAlready) {
    const auto launch = launchFor(45.f, 9.8f, 0.f);
    ASSERT_TRUE(launch);
    BallisticFlight arc(*launch, 9.8f);
    EXPECT_TRUE(arc.landed());
    const engine::Vec3 move = arc.advance(0.02f);
    EXPECT_EQ(move, engine::Vec3(0.f));
}

TEST(FlightTest, ALongFrameStopsExactlyWhereTheFlightLands) {
    const auto launch = launchFor(45.f, 9.8f, 20.f);
    ASSERT_TRUE(launch);
    BallisticFlight arc(*launch, 9.8f);
    // The flight lasts about 2.02 s, so the move must be cut to that time.
    const engine::Vec3 all = arc.advance(60.f);
    EXPECT_TRUE(arc.landed());
    EXPECT_NEAR(all.z, 20.f, 1e-3f);
    EXPECT_NEAR(all.y, 0.f, 1e-3f);
    EXPECT_EQ(arc.advance(1.f), engine::Vec3(0.f));
}

}  // namespace
