/*
 * Compares computed ecliptic positions of the planets, the Sun and the Moon with fixed values in
 * degrees, and with the circumstances of an eclipse and of an opposition of Mars.
 */
#include "ui/canvas/ephemeris.h"

#include <cmath>

#include <gtest/gtest.h>

#include "sky/angles.h"

namespace {

constexpr double noonOf2000 = 3653.5;

void expectDegrees(EclipticPosition position, double longitude, double latitude) {
    // The remainder brings the difference into -180 to 180 degrees, so that 359.9999 and 0.0001
    // count as 0.0002 apart.
    EXPECT_NEAR(std::remainder(radiansToDegrees(position.longitude) - longitude, 360.0), 0.0, 6e-4);
    EXPECT_NEAR(radiansToDegrees(position.latitude), latitude, 6e-4);
}

TEST(Ephemeris, PlacesThePlanets) {
    const double expected[][2] = {{271.761, -0.994}, {241.435, 2.067},  {327.796, -1.069}, {25.183, -1.261},
                                  {39.988, -2.453},  {315.472, -0.663}, {302.499, 0.253},  {251.387, 10.834}};
    for (int planet = 1; const auto& [longitude, latitude] : expected) {
        SCOPED_TRACE(planetNames[planet]);
        expectDegrees(planetPosition(planet++, noonOf2000), longitude, latitude);
    }
}

TEST(Ephemeris, PlacesTheSunAndTheMoon) {
    const struct {
        double dayCount, sun, moonLongitude, moonLatitude;
    } cases[] = {{0.0, 279.2885, 313.275, -0.472}, {noonOf2000, 280.387, 223.139, 5.094}};
    for (const auto& c : cases) {
        const SunPosition sun = sunPosition(c.dayCount);
        expectDegrees({sun.longitude, 0.0}, c.sun, 0.0);
        expectDegrees(moonPosition(c.dayCount, sun.meanAnomaly, sun.longitude), c.moonLongitude,
                      c.moonLatitude);
    }
}

TEST(Ephemeris, FindsTheSolarEclipseOf1919) {
    const double dayCount = 2422108.047 - epochJulianDate;  // 29 May, 13:08 universal time
    const SunPosition sun = sunPosition(dayCount);
    const EclipticPosition moon = moonPosition(dayCount, sun.meanAnomaly, sun.longitude);
    // At a solar eclipse the Moon has nearly the Sun's longitude and is close to the ecliptic:
    // here within half a degree, and between 0.6 degrees south and the ecliptic itself.
    EXPECT_NEAR(std::remainder(radiansToDegrees(moon.longitude - sun.longitude), 360.0), 0.0, 0.5);
    EXPECT_NEAR(radiansToDegrees(moon.latitude), -0.3, 0.3);
}

TEST(Ephemeris, KnowsTheLatitudeOfMarsAtTheVeryMomentOfOpposition) {
    constexpr int mars = 3;
    const auto isPastOpposition = [](double dayCount) {
        // The Sun moves ahead of Mars in longitude. A lead of 179 degrees has a positive sine, one
        // of 181 a negative, so the sign changes at opposition.
        return std::sin(sunPosition(dayCount).longitude - planetPosition(mars, dayCount).longitude) < 0.0;
    };
    double before = 4980.0;  // around 28 August 2003
    double after = 5000.0;
    // Sixty halvings of twenty days go below the spacing of doubles near 5000, so `before` ends as
    // close to the opposition as a double can be.
    for (int i = 0; i < 60; ++i) {
        const double middle = (before + after) / 2.0;
        (isPastOpposition(middle) ? after : before) = middle;
    }
    EXPECT_NEAR(before, 4988.75, 0.5);
    EXPECT_NEAR(radiansToDegrees(planetPosition(mars, before).latitude), -6.62, 0.1);
}

}  // namespace
