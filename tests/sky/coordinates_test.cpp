/*
 * Checks the conversion from ecliptic to equatorial coordinates against known positions, and the
 * matrix that turns equatorial vectors into the observer's horizon frame. The rotations are
 * globals: the test sets all four, and only then does composeViewMatrix make viewMatrix from them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "sky/angles.h"
#include "sky/ecliptic.h"
#include "sky/rotations.h"

namespace {

TEST(Ecliptic, ConvertsToEquatorial) {
    const struct {
        double longitude, latitude, rightAscension, declination;
    } cases[] = {
        {0, 0, 0, 0},
        {90, 0, 90, 23.441884},
        {270, 0, -90, -23.441884},
        {139.686111, 4.875278, 143.7233, 19.5373},  // 9h 34m 53.6s, +19 32' 14.2"
    };
    for (const auto& c : cases) {
        // No comparison with NaN holds, so a result that the conversion fails to set cannot pass.
        double rightAscension = NAN;
        double declination = NAN;
        // Points on the ecliptic itself go through the function that takes a longitude alone.
        if (c.latitude == 0.0) {
            eclipticLongitudeToEquatorial(degreesToRadians(c.longitude), rightAscension, declination);
        } else {
            eclipticToEquatorial(degreesToRadians(c.longitude), degreesToRadians(c.latitude), rightAscension,
                                 declination);
        }
        EXPECT_NEAR(radiansToDegrees(rightAscension), c.rightAscension, 1e-4);
        EXPECT_NEAR(radiansToDegrees(declination), c.declination, 1e-4);
    }
}

TEST(Rotations, CarryTheSkyIntoTheHorizonFrame) {
    // Values left over from elsewhere would turn the result further. With these two as identities
    // the axes stay south, east and up.
    azimuthRotation = identityMatrix;
    altitudeRotation = identityMatrix;
    setLatitudeRotation(30.0);
    setSiderealRotation(6.0);
    composeViewMatrix();

    const double cos30 = std::sqrt(0.75);
    const struct {
        Vector equatorial, southEastUp;
    } cases[] = {
        {{0, cos30, 0.5}, {0, 0, 1}},   // 6h, +30 degrees is overhead
        {{0, 0, 1}, {-cos30, 0, 0.5}},  // the pole is north, as high as the latitude
        {{-1, 0, 0}, {0, 1, 0}},        // 12h on the equator is rising
    };
    for (const auto& [equatorial, expected] : cases) {
        Vector turned;
        multiplyMatrixVector(turned, viewMatrix, equatorial);
        for (std::size_t i = 0; i < turned.size(); ++i) {
            EXPECT_NEAR(turned[i], expected[i], 1e-9);
        }
    }
}

}  // namespace
