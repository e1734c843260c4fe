/*
 * Turns ecliptic angles into equatorial ones by a rotation through the fixed obliquity.
 */
#include "sky/ecliptic.h"

#include <algorithm>
#include <cmath>

void eclipticToEquatorial(double longitude, double latitude, double& rightAscension, double& declination) {
    const double sinL = std::sin(longitude);
    const double sinB = std::sin(latitude);
    const double cosB = std::cos(latitude);
    // Both arguments are the rotated y and x divided by cosB. That is positive between the poles,
    // so the quadrant is kept; at a pole it would be a division by zero.
    rightAscension = std::atan2(sinL * cosObliquity - sinObliquity * sinB / cosB, std::cos(longitude));
    // Rounding can carry the sum a hair past 1, where asin() would give NaN.
    declination = std::asin(std::clamp(cosB * sinObliquity * sinL + sinB * cosObliquity, -1.0, 1.0));
}

void eclipticLongitudeToEquatorial(double longitude, double& rightAscension, double& declination) {
    eclipticToEquatorial(longitude, 0.0, rightAscension, declination);
}
