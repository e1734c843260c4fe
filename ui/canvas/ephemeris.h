#pragma once

// Low-precision positions from mean elements of 1990 January 0.0, as seen from the Earth's centre. No
// perturbations of the planets, precession, nutation, aberration or light time are applied. A `dayCount` is
// days since that epoch.

#include <array>
#include <string_view>

constexpr double epochJulianDate = 2447891.5;

/// Geocentric position on the ecliptic, in radians.
struct EclipticPosition {
    double longitude;
    double latitude;
};

/// By planet index. The Earth is there only to be looked from.
constexpr std::array<std::string_view, 9> planetNames = {"Earth",  "Mercury", "Venus",   "Mars", "Jupiter",
                                                         "Saturn", "Uranus",  "Neptune", "Pluto"};
constexpr int earthIndex = 0;

/// For any index but the Earth's.
EclipticPosition planetPosition(int planetIndex, double dayCount);

/// Radians.
struct SunPosition {
    double meanAnomaly;
    /// Not brought into one turn.
    double longitude;
};

SunPosition sunPosition(double dayCount);

/// With the Sun's two angles for the same instant, in radians. The longitude is not brought into one turn.
EclipticPosition moonPosition(double dayCount, double sunMeanAnomaly, double sunLongitude);
