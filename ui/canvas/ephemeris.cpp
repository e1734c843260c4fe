/*
 * Computes where the Sun, the Moon and the planets stand on the ecliptic for a day count. For a
 * planet, the mean motion gives a mean anomaly, Kepler's equation turns that into the true
 * anomaly, and the orbit is tilted onto the ecliptic; subtracting the Earth's position makes the
 * result geocentric. The Sun uses the same solver with the Earth's eccentricity. The Moon needs
 * the Sun's two angles, so sunPosition has to be called first.
 */
#include "ui/canvas/ephemeris.h"

#include <cmath>

#include "sky/angles.h"

namespace {

constexpr double daysPerTropicalYear = 365.242191;

/// Angles are degrees.
struct OrbitalElements {
    /// Tropical years.
    double orbitalPeriod;
    double longitudeAtEpoch;
    double perihelionLongitude;
    double eccentricity;
    /// Astronomical units.
    double semiMajorAxis;
    double inclination;
    double ascendingNode;
};

// In the order of planetNames, whose size fixes the length; the Earth's row has to stay at
// earthIndex.
constexpr std::array<OrbitalElements, planetNames.size()> planetElements = {{
    {1.00004, 99.403308, 102.768413, 0.016713, 1.0, 0.0, 0.0},
    {0.240852, 60.750646, 77.299833, 0.205633, 0.387099, 7.00454, 48.21274},
    {0.615211, 88.455855, 131.430236, 0.006778, 0.723332, 3.394535, 76.58982},
    {1.880932, 240.739474, 335.874939, 0.093396, 1.523688, 1.849736, 49.480308},
    {11.863075, 90.638185, 14.170747, 0.048482, 5.202561, 1.303613, 100.353142},
    {29.471362, 287.690033, 92.861407, 0.055581, 9.554747, 2.48898, 113.576139},
    {84.039492, 271.063148, 172.884833, 0.046321, 19.21814, 0.773059, 73.926961},
    {164.79246, 282.349556, 48.009758, 0.009003, 30.10957, 1.770646, 131.670599},
    {246.77027, 224.4127, 224.133, 0.24624, 39.3414, 17.142, 110.144},
}};

double sinDegrees(double degrees) {
    return std::sin(degreesToRadians(degrees));
}

/// Solves Kepler's equation by Newton's iteration. Radians.
double trueAnomaly(double meanAnomaly, double eccentricity) {
    constexpr double tolerance = 1e-6;
    double eccentricAnomaly = meanAnomaly;
    const auto error = [&] {
        return eccentricAnomaly - eccentricity * std::sin(eccentricAnomaly) - meanAnomaly;
    };
    while (std::abs(error()) > tolerance) {
        // The divisor is at least 1 - eccentricity, so it stays above zero for the closed orbits
        // of the table.
        eccentricAnomaly -= error() / (1.0 - eccentricity * std::cos(eccentricAnomaly));
    }
    // The half-angle form gives a result between -pi and pi: past half a turn it comes out
    // negative, which is the same direction.
    return 2.0 * std::atan(std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity)) *
                           std::tan(eccentricAnomaly / 2.0));
}

/// Astronomical units from the Sun: x towards the equinox, z towards the north pole of the ecliptic.
struct HeliocentricPosition {
    double x;
    double y;
    double z;
};

HeliocentricPosition heliocentricPosition(const OrbitalElements& orbit, double dayCount) {
    // Degrees moved since the epoch. Half a tropical year takes the Earth 180 / 1.00004, or about
    // 179.99 degrees, round.
    const double motion = fullCircle * dayCount / daysPerTropicalYear / orbit.orbitalPeriod;
    const double meanAnomaly =
        reduced(motion + orbit.longitudeAtEpoch - orbit.perihelionLongitude, fullCircle);
    const double e = orbit.eccentricity;
    const double anomaly = trueAnomaly(degreesToRadians(meanAnomaly), e);
    // Distance from the Sun. At perihelion it comes to semiMajorAxis * (1 - e): for Pluto 39.3414
    // * 0.75376, about 29.65, which is inside Neptune's orbit.
    const double radius = orbit.semiMajorAxis * (1.0 - e * e) / (1.0 + e * std::cos(anomaly));

    // From the plane of the orbit onto the ecliptic.
    const double fromNode = anomaly + degreesToRadians(orbit.perihelionLongitude - orbit.ascendingNode);
    const double inclination = degreesToRadians(orbit.inclination);
    const double latitude = std::asin(std::sin(inclination) * std::sin(fromNode));
    // atan2 keeps the quadrant that a plain arctangent would lose. With no inclination, as for the
    // Earth, the node cancels out and the longitude is the anomaly plus perihelionLongitude.
    const double longitude = degreesToRadians(orbit.ascendingNode) +
                             std::atan2(std::sin(fromNode) * std::cos(inclination), std::cos(fromNode));
    const double projectedRadius = radius * std::cos(latitude);
    return {projectedRadius * std::cos(longitude), projectedRadius * std::sin(longitude),
            radius * std::sin(latitude)};
}

}  // namespace

// The difference of two vectors holds for inner and outer planets alike, and at conjunction and opposition.
EclipticPosition planetPosition(int planetIndex, double dayCount) {
    const HeliocentricPosition earth = heliocentricPosition(planetElements[earthIndex], dayCount);
    // An index outside the table throws here. For the Earth's own index the differences would be
    // zero and the latitude not a number.
    const HeliocentricPosition planet = heliocentricPosition(planetElements.at(planetIndex), dayCount);
    const double x = planet.x - earth.x;
    const double y = planet.y - earth.y;
    return {reduced(std::atan2(y, x), 2.0 * pi), std::atan(planet.z / std::hypot(x, y))};
}

SunPosition sunPosition(double dayCount) {
    constexpr double meanAnomalyAtEpoch = -3.365119;  // degrees
    // The Sun is seen opposite to the Earth's place in its orbit, so this is the Earth's
    // perihelion longitude plus half a turn: 102.768 + 180 = 282.768 degrees.
    constexpr double perigeeLongitude = 4.935239985;  // radians
    const double meanAnomaly = degreesToRadians(
        reduced(fullCircle * dayCount / daysPerTropicalYear + meanAnomalyAtEpoch, fullCircle));
    return {meanAnomaly,
            trueAnomaly(meanAnomaly, planetElements[earthIndex].eccentricity) + perigeeLongitude};
}

EclipticPosition moonPosition(double dayCount, double sunMeanAnomaly, double sunLongitude) {
    // Of the inclination of the Moon's orbit, 5.145396 degrees.
    constexpr double cosInclination = 0.995970321;
    constexpr double sinInclination = 0.089683442;

    // Degrees, up to the last step.
    const double sun = radiansToDegrees(sunLongitude);
    const double sinSunAnomaly = std::sin(sunMeanAnomaly);
    const double meanLongitude = reduced(13.1763966 * dayCount + 318.351648, fullCircle);
    const double meanAnomaly = reduced(meanLongitude - 0.1114041 * dayCount - 36.34041, fullCircle);
    // The node moves backwards, hence the minus sign: one turn takes about 6798 days.
    const double meanNode = reduced(318.510107 - 0.0529539 * dayCount, fullCircle);

    // The corrections build on one another, so their order matters: evection changes the anomaly,
    // the anomaly gives the equation of centre, and the longitude corrected by these gives the
    // variation.
    const double evection = 1.2739 * sinDegrees(2.0 * (meanLongitude - sun) - meanAnomaly);
    const double annualEquation = 0.1858 * sinSunAnomaly;
    const double thirdCorrection = 0.37 * sinSunAnomaly;
    const double anomaly = meanAnomaly + evection - annualEquation - thirdCorrection;
    const double equationOfCentre = 6.2886 * sinDegrees(anomaly);
    const double fourthCorrection = 0.214 * sinDegrees(2.0 * anomaly);
    const double longitude = meanLongitude + evection + equationOfCentre - annualEquation + fourthCorrection;
    const double variation = 0.6583 * sinDegrees(2.0 * (longitude - sun));
    const double node = meanNode - 0.16 * sinSunAnomaly;

    // The angle from the corrected node, tilted onto the ecliptic as in heliocentricPosition. The
    // latitude stays within 5.145396 degrees of zero.
    const double fromNode = degreesToRadians(longitude + variation - node);
    return {std::atan2(cosInclination * std::sin(fromNode), std::cos(fromNode)) + degreesToRadians(node),
            std::asin(sinInclination * std::sin(fromNode))};
}
