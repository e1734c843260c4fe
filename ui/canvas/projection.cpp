/*
 * Turns a position on the sky into a pel. project makes a unit vector of the two angles, rotates
 * it into the view frame and drops it if it lies behind; offsetOf then places it by its angle from
 * the view direction.
 */
#include "ui/canvas/projection.h"

#include <cmath>

Projection::Result Projection::project(double rightAscension, double declination, int& x, int& y) const {
    const double cosDeclination = std::cos(declination);
    const Vector equatorial = {std::cos(rightAscension) * cosDeclination,
                               std::sin(rightAscension) * cosDeclination, std::sin(declination)};
    Vector direction;
    multiplyMatrixVector(direction, viewMatrix, equatorial);
    // NaN has a test of its own, because a comparison with it is false and would let it through.
    if (direction[2] < 0.0 || std::isnan(direction[2])) {
        return Result::behind;
    }

    const IPoint offset = offsetOf(direction);
    // x and y still hold the window's size here, so the centre must be taken before they are
    // overwritten.
    const IPoint centre = {x / 2, y / 2};
    x = centre.x + offset.x;
    y = centre.y + offset.y;
    return std::abs(offset.x) <= centre.x && std::abs(offset.y) <= centre.y ? Result::inside
                                                                            : Result::outside;
}

IPoint Projection::offsetOf(const Vector& direction) const {
    const auto [up, right, ahead] = direction;
    // Rounding can leave ahead just above 1, where acos gives NaN.
    const double distance = ahead > 1.0 ? 0.0 : std::acos(ahead);
    const double positionAngle = up == 0.0 && right == 0.0 ? 0.0 : std::atan2(right, up);
    // A point 90 degrees to the right, at 100 pels per radian, lands 157 pels right of the centre.
    return {static_cast<int>(std::sin(positionAngle) * distance * pelsPerRadianX),
            static_cast<int>(std::cos(positionAngle) * distance * pelsPerRadianY)};
}
