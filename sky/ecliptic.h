#pragma once

/// Of the obliquity of the ecliptic, 23.441884 degrees.
constexpr double cosObliquity = 0.9174640599;
constexpr double sinObliquity = 0.3978186757;

/// Radians throughout. The right ascension comes out between -pi and pi. The latitude must lie strictly
/// between the poles.
void eclipticToEquatorial(double longitude, double latitude, double& rightAscension, double& declination);

/// The same for a point on the ecliptic.
void eclipticLongitudeToEquatorial(double longitude, double& rightAscension, double& declination);
